// Outside text made one printable line for a message box.
#include <gtest/gtest.h>

#include <string>

#include "music/printable_text.h"

TEST(PrintableLine, KeepsTextEscapesWhatWouldNotPrintAndBoundsTheLength) {
  const struct {
    std::string In;
    size_t Limit;
    std::string Out;
  } cases[] = {
      {"нет карты", 50, "нет карты"},
      {"  нет\r\n\tкарты \n", 50, "нет карты"},
      {std::string("a\0b", 3), 50, "a\\x00b"},
      {"\x1B[31mred", 50, "\\x1B[31mred"},
      {"abc\xE2\x80\xAE"
       "def",
       50, "abc\\u202Edef"},  // right-to-left override
      {"\xE2\x81\xA6x\xE2\x80\x8By", 50, "\\u2066x\\u200By"},
      {"\xCF\xF0\xE8", 50, "\\xCF\\xF0\\xE8"},        // "При" in CP1251
      {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", 50,  // overlong, surrogate, beyond Unicode
       "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
      {"\xD0", 50, "\\xD0"},  // cut short
      {"абвгд", 5, "абвгд"},
      {"абвгде", 5, "абвг…"},
      {std::string("ab\0", 3), 5, "ab…"},  // never half an escape
      {"a b c d", 4, "a b…"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(music::PrintableLine(c.In, c.Limit), c.Out) << c.In;
  }
}
