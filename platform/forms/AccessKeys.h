#pragma once

// Access keys marked with "&" in captions, and the automatic ones a menu gives to captions that
// have none.

#include <string>
#include <string_view>
#include <vector>

// The access key of a caption, upper-cased, or 0: the character after a single "&".
char AccessKeyOf(std::string_view caption);

// Each caption without a mark gets one before its first character that is a digit or a letter
// A-Z (compared upper-cased) not yet taken in the same menu; marked captions keep theirs.
std::vector<std::string> WithAutomaticAccessKeys(const std::vector<std::string> &captions);
