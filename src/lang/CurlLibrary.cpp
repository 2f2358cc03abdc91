#include "lang/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace glintex {
namespace {

// The shared library's name with its interface version, as installed.
constexpr const char* kCurlFile = "libcurl.so.4";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

std::optional<CurlLibrary> Load() {
  // Kept loaded for the rest of the run: its functions may be in use on any thread.
  void* library = ::dlopen(kCurlFile, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  CurlLibrary curl{};
  CURLcode (*globalInit)(long) = nullptr;
  const bool all = Resolve(library, "curl_global_init", globalInit) &&
                   Resolve(library, "curl_easy_init", curl.easyInit) &&
                   Resolve(library, "curl_easy_setopt", curl.easySetopt) &&
                   Resolve(library, "curl_easy_perform", curl.easyPerform) &&
                   Resolve(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                   Resolve(library, "curl_easy_cleanup", curl.easyCleanup) &&
                   Resolve(library, "curl_easy_strerror", curl.easyStrerror);
  if (!all || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
  return curl;
}

}  // namespace

const CurlLibrary* Curl() {
  static const std::optional<CurlLibrary> curl = Load();
  return curl ? &*curl : nullptr;
}

}  // namespace glintex
