// CurlLibrary: libcurl opened at run time, on the first download. A run
// without a promotion address downloads nothing, and then neither libcurl
// nor its TLS, Kerberos and LDAP stack is ever mapped into the process.
//
// The functions below carry libcurl's own names inside namespace engine, so
// the download code (WebRequest.cpp, in that namespace) calls these and is
// written as plain libcurl code; each forwards to the function of the same
// name in the opened library. A call outside namespace engine would name the
// real symbol and fail to link, as nothing links libcurl itself.
// Load() must have answered true before any of them is called.
#pragma once
#include <curl/curl.h>

#include <string>

namespace engine {

class CurlLibrary {
 public:
  // Opens libcurl once; false (and Error() says why) when it is missing or
  // lacks a function the downloads use. Later calls give the first answer.
  [[nodiscard]] static bool Load();
  [[nodiscard]] static const std::string& Error();

  // The library's functions, filled by Load.
  struct Functions {
    CURLcode (*global_init)(long);
    void (*global_cleanup)();
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU*);
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
    void (*free)(void*);
  };
  [[nodiscard]] static const Functions& Get();
};

// libcurl's type-checking wrappers are macros over these names; they expand
// to plain calls, which land here.
#undef curl_easy_setopt
#undef curl_easy_getinfo

inline CURLcode curl_global_init(long flags) { return CurlLibrary::Get().global_init(flags); }
inline void curl_global_cleanup() { CurlLibrary::Get().global_cleanup(); }
inline CURLM* curl_multi_init() { return CurlLibrary::Get().multi_init(); }
inline CURLMcode curl_multi_cleanup(CURLM* multi) { return CurlLibrary::Get().multi_cleanup(multi); }
inline CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) { return CurlLibrary::Get().multi_add_handle(multi, easy); }
inline CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
  return CurlLibrary::Get().multi_remove_handle(multi, easy);
}
inline CURLMcode curl_multi_perform(CURLM* multi, int* running) { return CurlLibrary::Get().multi_perform(multi, running); }
inline CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) { return CurlLibrary::Get().multi_info_read(multi, queued); }
inline CURL* curl_easy_init() { return CurlLibrary::Get().easy_init(); }
inline void curl_easy_cleanup(CURL* easy) { CurlLibrary::Get().easy_cleanup(easy); }
// The value goes on as the variadic argument with its own type, as libcurl expects.
template <class Value>
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, Value value) {
  return CurlLibrary::Get().easy_setopt(easy, option, value);
}
template <class Out>
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, Out* out) {
  return CurlLibrary::Get().easy_getinfo(easy, info, out);
}
inline const char* curl_easy_strerror(CURLcode code) { return CurlLibrary::Get().easy_strerror(code); }
inline CURLU* curl_url() { return CurlLibrary::Get().url(); }
inline void curl_url_cleanup(CURLU* url) { CurlLibrary::Get().url_cleanup(url); }
inline CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
  return CurlLibrary::Get().url_set(url, part, text, flags);
}
inline CURLUcode curl_url_get(const CURLU* url, CURLUPart part, char** text, unsigned int flags) {
  return CurlLibrary::Get().url_get(url, part, text, flags);
}
inline void curl_free(void* p) { CurlLibrary::Get().free(p); }

}  // namespace engine
