#include "forms/AccessKeys.h"

#include <set>

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool CanBeAccessKey(char c)
{
    c = Upper(c);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

} // namespace

char AccessKeyOf(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return Upper(caption[i + 1]);
        ++i; // "&&" is a plain ampersand
    }
    return 0;
}

std::vector<std::string> WithAutomaticAccessKeys(const std::vector<std::string> &captions)
{
    std::set<char> taken;
    for (const std::string &caption : captions)
        if (char key = AccessKeyOf(caption))
            taken.insert(key);

    std::vector<std::string> result = captions;
    for (std::string &caption : result) {
        if (AccessKeyOf(caption) != 0)
            continue;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (CanBeAccessKey(caption[i]) && taken.insert(Upper(caption[i])).second) {
                caption.insert(i, 1, '&');
                break;
            }
        }
    }
    return result;
}
