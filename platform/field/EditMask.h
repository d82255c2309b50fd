#pragma once

// An edit mask such as "!99999;1; " or "!9999999.999;1; ": "!" fills parts from the right,
// "9" is a digit position that may stay blank, other characters (or any after "\") are fixed
// literals, then ";1" keeps the literals in the text and "; " names the blank character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class EditMask
{
public:
    explicit EditMask(std::string_view mask);

    std::size_t size() const { return literals_.size(); }
    bool isDigitPosition(std::size_t position) const { return literals_[position] == 0; }
    char literalAt(std::size_t position) const { return literals_[position]; }
    bool fillsFromRight() const { return fillFromRight_; }
    char blank() const { return blank_; }

    // Every position blank, the literals in place.
    std::string emptyText() const;
    // The text fitted part by part: cut at each literal in turn, each part aligned to its side
    // and keeping its last (or first) characters when too long.
    std::string fit(std::string_view text) const;

private:
    std::vector<char> literals_; // 0 for a digit position
    bool fillFromRight_ = false;
    char blank_ = ' ';
};
