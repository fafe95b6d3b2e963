// Fuzz target of the replay files: any bytes are read or refused with a reason that can be
// printed, and a recording that is read holds only numbers a run can take and writes back to bytes
// that read as the same recording. The checksum would keep every changed body out, so an input that
// starts as a replay file is read a second time with its size and checksum made to fit its body.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "level/run_recording.h"

using fuzz_check::require;

namespace {

constexpr size_t kReplayMark = 8, kReplayHeader = kReplayMark + 12;  // mark, format, size, check

void readReplay(const std::vector<uint8_t>& bytes) {
    yokus::RecordingRead r = yokus::decodeRecording(bytes);
    if (!r.recording) {
        require(!r.error.empty() && fuzz_check::printableText(r.error), "a printable refusal");
        return;
    }
    require(r.error.empty(), "no refusal of a recording read");
    const yokus::RunRecording& run = *r.recording;
    for (const auto& f : run.frames)
        require(fuzz_check::inside(f.deltaTime, 0, 1), "frame times a game can take");
    for (const auto& s : run.steps)
        require(fuzz_check::inside(s.input.axis, -1, 1), "axes inside full lock");
    for (const auto& p : run.poses)
        require(fuzz_check::inside(p.x, -1e6, 1e6) && fuzz_check::inside(p.y, -1e6, 1e6) &&
                    std::isfinite(p.angle),
                "poses inside the world");
    std::vector<uint8_t> again = r.recording->encode();
    yokus::RecordingRead back = yokus::decodeRecording(again);
    require(back.recording.has_value(), "a written recording reads back");
    require(back.recording->encode() == again, "a written recording reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    std::vector<uint8_t> bytes(data, data + size);
    readReplay(bytes);
    if (size < kReplayHeader || std::memcmp(data, "YOKUSRUN", kReplayMark) != 0) return 0;
    uint32_t body = static_cast<uint32_t>(size - kReplayHeader);
    uint32_t check = yokus::crc32(data + kReplayHeader, body);
    std::memcpy(bytes.data() + kReplayMark + 4, &body, 4);
    std::memcpy(bytes.data() + kReplayMark + 8, &check, 4);
    readReplay(bytes);
    return 0;
}
