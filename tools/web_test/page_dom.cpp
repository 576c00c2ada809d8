/*
 * Calls the kvTestPage method named by what and hands its result back as a string.
 */
#include "web_test/page_dom.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, kv_test_dom, (const char* what, const char* a, const char* b, int n), {
  var r = String(kvTestPage[UTF8ToString(what)](UTF8ToString(a), UTF8ToString(b), n));
  var size = lengthBytesUTF8(r) + 1;
  var p = _malloc(size);
  stringToUTF8(r, p, size);
  return p;
});
// clang-format on

namespace page_dom {

std::string Call(const char* what, const std::string& a, const std::string& b, int n) {
  char* r = kv_test_dom(what, a.c_str(), b.c_str(), n);
  std::string answer(r);
  // The script side took r from _malloc; answer already holds its own copy.
  std::free(r);
  return answer;
}

}  // namespace page_dom
