// A plain main around a libFuzzer target's entry point: feeds it each file of
// the folders (or the files) named on the command line, once, in name order.
// The tests replay the seeds this way with the regular build; fuzzing itself
// needs clang (scripts/fuzz.sh).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional in a target, as for libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> seedFiles(const fs::path& where)
{
    std::vector<fs::path> files;
    std::error_code error;
    if (fs::is_regular_file(where, error)) {
        files.push_back(where);
    } else if (fs::is_directory(where, error)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(where, error)) {
            if (entry.is_regular_file(error))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
    } else {
        fprintf(stderr, "no seeds at %s\n", where.c_str());
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : seedFiles(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.eof() && in.fail()) {
                fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            // A crash names the file it happened on.
            fprintf(stderr, "replaying %s\n", file.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    printf("%d seed files replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
