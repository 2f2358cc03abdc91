#pragma once
// One plain HTTP GET with libcurl: no extra headers, the given user agent,
// proxies from the usual environment variables (http_proxy, https_proxy,
// no_proxy), redirects followed over http and https only. The transfer
// blocks the calling thread; it gives up when connecting or a stalled
// transfer takes longer than the timeout. Only a complete transfer answered
// with a 2xx status counts: an error page is a failure, not a body.
#include <cstddef>
#include <string>

namespace glintex {

struct HttpGetOptions {
  std::string userAgent;
  std::size_t maxBytes = std::size_t{1} << 20;  // larger bodies are refused
  long timeoutSeconds = 15;                     // to connect, and without progress
};

struct HttpGetResult {
  bool ok = false;
  std::string body;   // the whole body when ok
  std::string error;  // why not, when !ok
};

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options);

// `text` with every byte outside letters, digits and "-._~" written as %XX,
// for one segment of a URL path.
std::string PercentEncode(const std::string& text);

}  // namespace glintex
