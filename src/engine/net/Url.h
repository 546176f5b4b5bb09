#pragma once
// Small address helpers shared by the HTTP and WebSocket clients.

#include <string>
#include <string_view>

namespace engine::net {

// True for "http://..." and "https://..." with a host (scheme case-insensitive).
bool IsHttpUrl(std::string_view url);
// True for "http://..." with a host: the form of a proxy address that both the HTTP
// and the WebSocket client can use.
bool IsHttpProxyUrl(std::string_view url);
// True for "ws://..." and "wss://..." with a host.
bool IsWebSocketUrl(std::string_view url);
// True when the address's host is this machine's loopback: 127.0.0.0/8 written as four
// decimal parts, "localhost" or [::1]. A user name before "@" is not the host.
bool IsLoopbackUrl(std::string_view url);
// The addresses the game's requests may go to: https anywhere (certificates checked),
// plain http only to the loopback, where nothing crosses a network.
bool IsSecureOrLoopbackUrl(std::string_view url);
// The address as it may appear in the log: scheme, host, port and path only. The
// query, the fragment and any user name or password are cut off, because they can
// carry tokens and secrets.
std::string LoggableUrl(std::string_view url);

}  // namespace engine::net
