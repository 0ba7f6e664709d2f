/*
 * Finds the baked sounds by name and works out their lengths from a few bytes of each file,
 * without decoding any audio. The first lookup for a baked folder scans it into an index, which
 * then stays in a static map; that is what keeps the returned pointers good. A length that cannot
 * be read comes out as 0.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHeaderBytes = 512;
// The last page of a file starts within this many bytes of its end, so reading that much is enough
// to find it.
constexpr size_t kLargestOggPage = 65307;

std::string ReadBytes(const fs::path& file, size_t from, size_t count) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(count, '\0');
  stream.seekg(static_cast<std::streamoff>(from));
  stream.read(bytes.data(), static_cast<std::streamsize>(count));
  // Cut to what was really read: a short file gives fewer bytes, and one that cannot be opened
  // gives none.
  bytes.resize(static_cast<size_t>(stream.gcount()));
  return bytes;
}

// The little-endian number that stands `offset` bytes from the start of a marker; 0 without one.
float NumberAt(std::string_view bytes, size_t marker, size_t offset) {
  if (marker == std::string_view::npos || marker + offset + 4 > bytes.size()) return 0;
  uint32_t number = 0;
  // Goes from the last byte to the first, since the last is the highest: 44 AC 00 00 in hex
  // becomes 0xAC44, or 44100.
  for (size_t i = 4; i-- > 0;)
    number = number << 8 | static_cast<uint8_t>(bytes[marker + offset + i]);
  return static_cast<float>(number);
}

float WavSeconds(const fs::path& file) {
  const std::string header = ReadBytes(file, 0, kHeaderBytes);
  // The byte rate stands 16 bytes after the start of "fmt ", and the size of the sound 4 after
  // "data". With 176400 bytes per second, 352800 bytes last 2 seconds.
  const float bytesPerSecond = NumberAt(header, header.find("fmt "), 16);
  return bytesPerSecond > 0 ? NumberAt(header, header.find("data"), 4) / bytesPerSecond : 0;
}

// The last page says how many samples lie before its end.
float OggSeconds(const fs::path& file) {
  const std::string header = ReadBytes(file, 0, kHeaderBytes);
  const float samplesPerSecond = NumberAt(header, header.find("\x01vorbis"), 12);
  std::error_code error;
  const size_t size = fs::file_size(file, error);
  // A file smaller than one page is read from its start.
  const std::string tail = ReadBytes(file, size - std::min(size, kLargestOggPage), kLargestOggPage);
  return samplesPerSecond > 0 ? NumberAt(tail, tail.rfind("OggS"), 6) / samplesPerSecond : 0;
}

struct ClipIndex {
  explicit ClipIndex(const fs::path& baked) {
    std::error_code error;
    // The error code makes a missing folder an empty index instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(baked / "audio", error)) {
      const fs::path& file = entry.path();
      const bool ogg = file.extension() == ".ogg";
      if (!ogg && file.extension() != ".wav") continue;
      clips[file.stem()] = {file.stem(), file, ogg ? OggSeconds(file) : WavSeconds(file)};
    }
  }

  std::map<std::string, AudioClip, std::less<>> clips;
  std::set<std::string, std::less<>> reported;
};

// An index outlives the engine that read it, so that clips may be kept in statics.
ClipIndex& Index() {
  static std::map<std::string, ClipIndex> byFolder;
  const fs::path& folder = Engine::Get().Config().baked;
  // The folder is scanned only if it has no entry yet. Map entries do not move, so the reference
  // stays good when another folder is added.
  return byFolder.try_emplace(folder.native(), folder).first->second;
}

}  // namespace

const AudioClip* FindAudioClip(std::string_view name) {
  const auto& clips = Index().clips;
  const auto found = clips.find(name);
  return found != clips.end() ? &found->second : nullptr;
}

const AudioClip* GetAudioClip(std::string_view name) {
  const AudioClip* clip = FindAudioClip(name);
  // The insertion succeeds only the first time for a name, which is what limits the report to one.
  if (clip == nullptr && !name.empty() && Index().reported.emplace(name).second) {
    LogFailure("There is no sound \"{}\"", name);
  }
  return clip;
}

std::vector<const AudioClip*> AllAudioClips() {
  std::vector<const AudioClip*> all;
  for (const auto& [name, clip] : Index().clips) all.push_back(&clip);
  return all;
}

}  // namespace ember
