#pragma once
// libcurl, loaded at its first use. Most runs never go online (an export, a
// conversion, the editor), and linking libcurl would make every start load
// it and the thirty-odd libraries it needs; loading it on demand keeps the
// start of the program short.
#include <curl/curl.h>

namespace glintex {

// The libcurl functions the program calls.
struct CurlLibrary {
  CURL* (*easyInit)();
  CURLcode (*easySetopt)(CURL*, CURLoption, ...);
  CURLcode (*easyPerform)(CURL*);
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
  void (*easyCleanup)(CURL*);
  const char* (*easyStrerror)(CURLcode);
};

// libcurl loaded and globally initialised (once, thread-safe), or nullptr
// when it is not installed or lacks a function.
const CurlLibrary* Curl();

}  // namespace glintex
