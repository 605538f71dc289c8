// Log lines built by hand, for the paths where printf would cost more than
// the work they report (a line for every message a script receives in a
// "-log" run).  Defined with the log in Log.cpp.
#pragma once

#include <string>

namespace Log
{
/// Whether any sink takes a text: ask before building a line.
bool active();
/// Appends the number in decimal, right-aligned in width characters like
/// printf's "%<width>ld".
void appendNumber(std::string& line, long value, int width = 0);
} // namespace Log
