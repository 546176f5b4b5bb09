#pragma once
// Small address helpers shared by the HTTP and WebSocket clients.

#include <string>
#include <string_view>

namespace engine::net {

// True for "http://..." and "https://..." with a host (scheme case-insensitive).
bool IsHttpUrl(std::string_view url);
// True for "ws://..." and "wss://..." with a host.
bool IsWebSocketUrl(std::string_view url);
// The address as it may appear in the log: scheme, host, port and path only. The
// query, the fragment and any user name or password are cut off, because they can
// carry tokens and secrets.
std::string LoggableUrl(std::string_view url);

}  // namespace engine::net
