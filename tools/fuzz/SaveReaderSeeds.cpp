// Writes the three files of a full game into a folder, in the fuzzer's input form: one
// mode byte (the record kind, as a whole file), then the file; and the files of fresh
// records, small enough for the checked-in corpus (tools/fuzz/corpus/save_reader_fuzz).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FullGame.h"
#include "services/saves/SaveFormat.h"

namespace {

void Write(const std::filesystem::path& path, uint8_t mode, const std::vector<uint8_t>& file) {
    std::ofstream out(path, std::ios::binary);
    out.put(static_cast<char>(mode));
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const saves_test::FullGame game = saves_test::MakeFullGame();
    Write(dir / "player", 0, services::SerializeUser(*game.user));
    Write(dir / "clock", 1, services::SerializeGameTime(*game.time));
    Write(dir / "passengers", 2, services::SerializePassengers(*game.passengers));
    Write(dir / "fresh_player", 0, services::SerializeUser(model::PBViewUser{}));
    Write(dir / "fresh_clock", 1, services::SerializeGameTime(model::GameTime{}));
    Write(dir / "fresh_passengers", 2, services::SerializePassengers(model::PBPassengers{}));
    return 0;
}
