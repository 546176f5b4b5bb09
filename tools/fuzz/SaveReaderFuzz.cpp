// Feeds arbitrary bytes to the save reader. The first byte picks the record kind and
// whether the rest is read as a whole file or as a payload under a correct header (so
// that inputs reach the CBOR walker and the record reader past the checksum). Every
// input must end in a status: a decoded record, an empty one or a reason.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "services/saves/SaveFormat.h"

namespace {

using services::DecodeStatus;
using services::SaveRecordKind;

template <typename T>
void Check(const services::Decoded<T>& decoded) {
    const bool consistent = (decoded.record != nullptr) == (decoded.status == DecodeStatus::Decoded) &&
                            decoded.error.empty() == (decoded.status != DecodeStatus::Damaged);
    if (!consistent) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0] % 6;
    const auto kind = static_cast<SaveRecordKind>(mode % 3);
    std::span<const uint8_t> rest(data + 1, size - 1);
    std::vector<uint8_t> framed;
    if (mode >= 3) {
        framed = services::FrameSavePayload(kind, rest);
        rest = framed;
    }
    switch (kind) {
        case SaveRecordKind::User: Check(services::DecodeUser(rest)); break;
        case SaveRecordKind::GameTime: Check(services::DecodeGameTime(rest)); break;
        case SaveRecordKind::Passengers: Check(services::DecodePassengers(rest)); break;
    }
    return 0;
}
