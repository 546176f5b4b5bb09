#pragma once
// The record of the signed-in account: which login channel is in use, the account id it
// gave and the kind of device. One instance, created on first use.

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

class AccountChannelManager {
public:
    static constexpr int32_t kPlatformAndroid = 1;
    static constexpr int32_t kPlatformIphone = 2;
    static constexpr int32_t kPlatformOther = 3;
    // The account id before a channel gave one.
    static constexpr std::string_view kNoAccount = "-";

    static AccountChannelManager& Instance();

    int32_t PlatformCode() const { return platformCode_; }
    int32_t Channel() const { return channel_; }
    const std::string& AccountId() const { return accountId_; }

private:
    AccountChannelManager();

    int32_t platformCode_ = kPlatformOther;
    int32_t channel_ = 0;
    std::string accountId_;
};

}  // namespace services
