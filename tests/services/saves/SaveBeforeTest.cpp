// A save slot written by the build before the records were written straight into CBOR
// (the tutorial played unattended: routes, crew and passengers in the airport): today's
// reader must take every file, and today's writer must give back the same bytes, so an
// old save reads, checks and compares like a new one.

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/saves/SaveFormat.h"

namespace saves_test {
namespace {

using services::DecodeStatus;

std::vector<uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SAVED_BEFORE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveBeforeTest, EachFileOfAnEarlierBuildReadsAndIsWrittenBackByteForByte) {
    struct Case {
        const char* file;
        std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> readAndWrite;
    };
    const Case cases[] = {
        {"player.sav",
         [](const std::vector<uint8_t>& bytes) {
             auto decoded = services::DecodeUser(bytes);
             EXPECT_EQ(decoded.status, DecodeStatus::Decoded) << decoded.error;
             if (!decoded.record) return std::vector<uint8_t>{};
             // The tutorial leaves a company with routes and crew behind.
             EXPECT_NE(decoded.record->myCompany, nullptr);
             if (decoded.record->myCompany) {
                 EXPECT_FALSE(decoded.record->myCompany->allRoutes.empty());
                 EXPECT_FALSE(decoded.record->myCompany->allEmployees.empty());
             }
             return services::SerializeUser(*decoded.record);
         }},
        {"clock.sav",
         [](const std::vector<uint8_t>& bytes) {
             auto decoded = services::DecodeGameTime(bytes);
             EXPECT_EQ(decoded.status, DecodeStatus::Decoded) << decoded.error;
             if (!decoded.record) return std::vector<uint8_t>{};
             return services::SerializeGameTime(*decoded.record);
         }},
        {"passengers.sav",
         [](const std::vector<uint8_t>& bytes) {
             auto decoded = services::DecodePassengers(bytes);
             EXPECT_EQ(decoded.status, DecodeStatus::Decoded) << decoded.error;
             if (!decoded.record) return std::vector<uint8_t>{};
             EXPECT_FALSE(decoded.record->allInfo.empty());
             return services::SerializePassengers(*decoded.record);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> saved = ReadFixture(c.file);
        ASSERT_GT(saved.size(), services::SaveFileHeader::kSize);
        const std::vector<uint8_t> written = c.readAndWrite(saved);
        EXPECT_EQ(written.size(), saved.size());
        EXPECT_TRUE(written == saved);
    }
}

}  // namespace
}  // namespace saves_test
