/*
 * Fills one table of function pointers from the shared library, which the curl_* wrappers then
 * call through. Load, Error and Get read the same stored result, and whichever runs first does the
 * opening, so a failed attempt is not repeated.
 */
#include "platform/net/native/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The soname of libcurl 7.x and 8.x alike.
constexpr const char* kLibrary = "libcurl.so.4";

struct Loaded {
  CurlLibrary::Functions functions{};
  std::string error;
  bool ok = false;
};

template <class F>
bool Find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

Loaded Open() {
  Loaded loaded;
  // RTLD_NOW resolves the library's undefined functions here, so a broken dependency fails this
  // call instead of a later transfer.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror clears its message when read, so it is called once and kept.
    const char* why = dlerror();
    loaded.error = std::string("cannot open ") + kLibrary + (why != nullptr ? std::string(": ") + why : "");
    return loaded;
  }
  CurlLibrary::Functions& f = loaded.functions;
  const char* missing = nullptr;
  // Stops looking after the first miss: without the URL functions the error reads "libcurl.so.4
  // has no curl_url", and later entries stay null.
  const auto find = [&](const char* name, auto& out) {
    if (missing == nullptr && !Find(library, name, out)) missing = name;
  };
  find("curl_global_init", f.global_init);
  find("curl_global_cleanup", f.global_cleanup);
  find("curl_multi_init", f.multi_init);
  find("curl_multi_cleanup", f.multi_cleanup);
  find("curl_multi_add_handle", f.multi_add_handle);
  find("curl_multi_remove_handle", f.multi_remove_handle);
  find("curl_multi_perform", f.multi_perform);
  find("curl_multi_info_read", f.multi_info_read);
  find("curl_easy_init", f.easy_init);
  find("curl_easy_cleanup", f.easy_cleanup);
  find("curl_easy_setopt", f.easy_setopt);
  find("curl_easy_getinfo", f.easy_getinfo);
  find("curl_easy_strerror", f.easy_strerror);
  find("curl_url", f.url);
  find("curl_url_cleanup", f.url_cleanup);
  find("curl_url_set", f.url_set);
  find("curl_url_get", f.url_get);
  find("curl_free", f.free);
  if (missing != nullptr) {
    loaded.error = std::string(kLibrary) + " has no " + missing;
    // Pointers already found lead into the library released here, so the table is usable only when
    // ok is true.
    dlclose(library);
    return loaded;
  }
  // Kept open for the rest of the run: transfers and curl's own threads use it.
  loaded.ok = true;
  Debug::Log(std::string("Downloads: opened ") + kLibrary);
  return loaded;
}

const Loaded& TheLibrary() {
  static const Loaded loaded = Open();
  return loaded;
}

}  // namespace

bool CurlLibrary::Load() { return TheLibrary().ok; }
const std::string& CurlLibrary::Error() { return TheLibrary().error; }
const CurlLibrary::Functions& CurlLibrary::Get() { return TheLibrary().functions; }

}  // namespace engine
