/*
 * Fetches one URL by HTTP GET through the libcurl functions loaded at run time, collecting the
 * body in memory up to a byte limit. HttpGet sets ok and the body only after a finished transfer
 * with a 2xx status. Every other outcome leaves ok false and an error text that names the URL.
 * PercentEncode escapes text for use inside a URL.
 */
#include "lang/HttpGet.h"

#include <memory>

#include "lang/CurlLibrary.h"

namespace glintex {
namespace {

constexpr long kMaxRedirects = 5;

// Holds the body received so far. tooLarge records that the limit was hit, which the caller tells
// apart from other write errors.
struct Sink {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  // With maxBytes 1000, a body of 900 and a chunk of 200, 1100 > 1000 stops the transfer and keeps
  // nothing of that chunk.
  if (sink->body.size() + n > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
  }
  sink->body.append(data, n);
  return n;
}

// Keeps the library pointer, so unique_ptr frees the handle through the loaded cleanup function on
// every return path.
struct CurlDeleter {
  const CurlLibrary* library;
  void operator()(CURL* curl) const { library->easyCleanup(curl); }
};

}  // namespace

std::string PercentEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Letters, digits and -._~ pass unchanged. Every other byte becomes %XX, so a space gives
    // "%20" and the UTF-8 "é" gives "%C3%A9".
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '.' || b == '_' || b == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      // The high nibble comes first, then the low one.
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options) {
  HttpGetResult result;
  const CurlLibrary* library = Curl();
  if (library == nullptr) {
    result.error = "the internet library libcurl cannot be loaded; install libcurl4";
    return result;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(library->easyInit(), CurlDeleter{library});
  if (!curl) {
    result.error = "cannot start an internet session";
    return result;
  }
  Sink sink;
  sink.maxBytes = options.maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  library->easySetopt(c, CURLOPT_URL, url.c_str());
  library->easySetopt(c, CURLOPT_HTTPGET, 1L);
  library->easySetopt(c, CURLOPT_USERAGENT, options.userAgent.c_str());
  // Only http and https are allowed, both for the first request and for redirects.
  library->easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  library->easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  library->easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  library->easySetopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Stops libcurl from using signals for its timeouts, which matters when it is called off the
  // main thread.
  library->easySetopt(c, CURLOPT_NOSIGNAL, 1L);
  library->easySetopt(c, CURLOPT_CONNECTTIMEOUT, options.timeoutSeconds);
  // A transfer that moves no byte for the timeout has stalled.
  library->easySetopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // With a limit of 1 byte per second, a transfer that averages below that for timeoutSeconds is
  // aborted.
  library->easySetopt(c, CURLOPT_LOW_SPEED_TIME, options.timeoutSeconds);
  // Lets libcurl refuse early when the server announces a size over the limit. WriteBody catches
  // bodies sent without a size.
  library->easySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  library->easySetopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  library->easySetopt(c, CURLOPT_WRITEDATA, &sink);
  // libcurl writes its detailed message here, and it is preferred over the generic strerror text
  // below.
  library->easySetopt(c, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = library->easyPerform(c);
  // Tested before the generic error check, because WriteBody's refusal arrives as
  // CURLE_WRITE_ERROR and would otherwise read as an ordinary failure.
  if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = url + ": the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
    return result;
  }
  if (code != CURLE_OK) {
    result.error = url + ": " + (errorText[0] != '\0' ? errorText : library->easyStrerror(code));
    return result;
  }
  long status = 0;
  library->easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // Checked separately because a transfer can end with CURLE_OK on any HTTP status. A status of 0,
  // meaning no response code was read, also fails here.
  if (status < 200 || status > 299) {
    result.error = url + ": the server answered with status " + std::to_string(status);
    return result;
  }
  result.ok = true;
  result.body = std::move(sink.body);
  return result;
}

}  // namespace glintex
