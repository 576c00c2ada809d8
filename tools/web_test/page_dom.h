#pragma once
// The page test build's adapter (test_mode.js, kvTestPage): it sends real
// DOM events to the page's elements and reads what the page shows. Each call
// answers with a text: empty where an event went out, else why it did not.
#include <string>

namespace page_dom {

std::string Call(const char* what, const std::string& a = {}, const std::string& b = {}, int n = 0);

}  // namespace page_dom
