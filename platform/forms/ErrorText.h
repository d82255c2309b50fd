#pragma once

#include <string>

// The text of the error box: the message, with a full stop added when it is not empty and its
// last character sorts after ".".
std::string ErrorBoxText(std::string message);
