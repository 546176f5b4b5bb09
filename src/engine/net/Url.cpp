/*
 * Checks and trims addresses by scanning their text, without building a parsed form or looking up
 * a name. The scheme checks share HasSchemeAndHost, and the loopback test takes the host apart
 * with HostOf once the scheme check has passed. The functions keep no state, and malformed input
 * gives false, an empty host or the text as far as it can be cut.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine::net {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the cast for bytes above
        // 0x7f.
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

// "127.x.y.z", each part 0 to 255 in decimal without leading zeros.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        std::string_view part = host.substr(start, end - start);
        // At most three characters per part also keeps value at 999 or below, so it cannot
        // overflow.
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part.front() == '0')) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

// The host of an address: after the scheme and any "user@", before the port or path.
std::string_view HostOf(std::string_view url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    std::string_view authority = url.substr(schemeEnd + 3);
    // The path and query go first, so an "@" or ":" inside them is not taken for part of the host.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it ends at "]" and only a port may follow;
    // the brackets stay in the result.
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return {};
        return authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsHttpUrl(std::string_view url) { return HasSchemeAndHost(url, "http://", "https://"); }

// Both scheme slots get the plain one, so https is refused here.
bool IsHttpProxyUrl(std::string_view url) { return HasSchemeAndHost(url, "http://", "http://"); }

bool IsWebSocketUrl(std::string_view url) { return HasSchemeAndHost(url, "ws://", "wss://"); }

bool IsLoopbackUrl(std::string_view url) {
    if (!IsHttpUrl(url) && !IsWebSocketUrl(url)) return false;
    std::string_view host = HostOf(url);
    // The length check makes this a whole match; the prefix alone would also accept
    // "localhost.example".
    if (host.size() == 9 && StartsWithNoCase(host, "localhost")) return true;
    return host == "[::1]" || IsLoopbackIpv4(host);
}

bool IsSecureOrLoopbackUrl(std::string_view url) {
    if (!IsHttpUrl(url)) return false;
    return StartsWithNoCase(url, "https://") || IsLoopbackUrl(url);
}

std::string LoggableUrl(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    std::string_view kept = url.substr(0, cut);
    size_t schemeEnd = kept.find("://");
    size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    size_t authorityEnd = kept.find('/', authorityStart);
    std::string_view authority = kept.substr(authorityStart, authorityEnd == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : authorityEnd - authorityStart);
    // The last "@" ends the user part, so a password that contains one is still removed whole.
    size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(kept);
    std::string result(kept.substr(0, authorityStart));
    result += kept.substr(authorityStart + at + 1);
    return result;
}

}  // namespace engine::net
