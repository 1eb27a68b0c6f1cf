// kvembed SCRIPT OUTPUT: writes the C++ source of the story record that is built into the game.
#include "core/Files.h"
#include "fights/FightScript.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: kvembed SCRIPT OUTPUT\n");
        return 2;
    }
    try {
        std::string bytes;
        for (const unsigned char byte : bake::FightScript::read(argv[1]).record) bytes += fmt::format("{},", +byte);
        bake::writeFile(std::filesystem::absolute(argv[2]),
                        "#include \"battle/record/BuiltInStory.h\"\n"
                        "static constexpr uint8_t Bytes[]{" +
                            bytes +
                            "};\n"
                            "std::span<const uint8_t> builtInStory() { return Bytes; }\n");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
