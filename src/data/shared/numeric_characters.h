// Which characters are numbers: the decimal digits of every script, and the other characters that
// stand for a number (Roman numerals, superscripts, fractions, circled numbers and the like).
#pragma once

namespace ember {

bool IsNumericCharacter(char32_t character);

}  // namespace ember
