/*
 * Keeps one process-wide set of three raw pointers, null until set, which the setters overwrite
 * and the getters hand back; nothing here owns or deletes them, so whoever registers a screen or
 * host must clear it before it dies.
 */
#include "net/replies/ReplyScreens.h"

namespace net {
namespace {

struct Registered {
    MailScreen* mail = nullptr;
    SettingsScreen* settings = nullptr;
    ReplyHost* host = nullptr;
};

Registered& TheRegistered() {
    static Registered registered;
    return registered;
}

}  // namespace

void ServerReplyScreens::SetMail(MailScreen* screen) { TheRegistered().mail = screen; }
MailScreen* ServerReplyScreens::Mail() { return TheRegistered().mail; }
void ServerReplyScreens::SetSettings(SettingsScreen* screen) { TheRegistered().settings = screen; }
SettingsScreen* ServerReplyScreens::Settings() { return TheRegistered().settings; }
void ServerReplyScreens::SetHost(ReplyHost* host) { TheRegistered().host = host; }
ReplyHost* ServerReplyScreens::Host() { return TheRegistered().host; }

}  // namespace net
