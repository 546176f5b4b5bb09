#include "engine/net/Url.h"

#include <cctype>

namespace engine::net {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// True when the address starts with one of the two schemes and names a host.
bool HasSchemeAndHost(std::string_view url, std::string_view plain, std::string_view secure) {
    std::string_view rest;
    if (StartsWithNoCase(url, plain)) rest = url.substr(plain.size());
    else if (StartsWithNoCase(url, secure)) rest = url.substr(secure.size());
    else return false;
    if (rest.empty()) return false;
    char first = rest.front();
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;
    for (char c : url) {
        // Control characters and spaces never belong in an address we send.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

bool IsHttpUrl(std::string_view url) { return HasSchemeAndHost(url, "http://", "https://"); }

bool IsWebSocketUrl(std::string_view url) { return HasSchemeAndHost(url, "ws://", "wss://"); }

std::string LoggableUrl(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    std::string_view kept = url.substr(0, cut);
    size_t schemeEnd = kept.find("://");
    size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    size_t authorityEnd = kept.find('/', authorityStart);
    std::string_view authority = kept.substr(authorityStart, authorityEnd == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : authorityEnd - authorityStart);
    size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(kept);
    std::string result(kept.substr(0, authorityStart));
    result += kept.substr(authorityStart + at + 1);
    return result;
}

}  // namespace engine::net
