#pragma once
// A text as a JSON string, for the page's windows and the tests' views.
#include <string>
#include <string_view>

// Appends s in double quotes: quotes and backslashes escaped, control bytes
// and '<' as \u00XX ('<' too: the JSON may stand in a <script>). UTF-8
// passes as it is.
void AppendJsonString(std::string& out, std::string_view s);
