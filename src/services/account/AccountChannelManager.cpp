/*
 * Creates the single account record on the first Instance() call, with "-" as its id.
 */
#include "services/account/AccountChannelManager.h"

namespace services {

AccountChannelManager::AccountChannelManager() : accountId_(kNoAccount) {}

AccountChannelManager& AccountChannelManager::Instance() {
    static AccountChannelManager instance;
    return instance;
}

}  // namespace services
