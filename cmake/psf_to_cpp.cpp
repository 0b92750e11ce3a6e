// Build tool: turns a PC screen font (PSF1 or PSF2, gzipped or not) with 256
// glyphs of 8 x 16 pixels into the C++ table `vgaFont` of
// platform/window_font.h, in code page 437 order.
//
// The font's own Unicode table, when it has one, decides which glyph shows
// each code page 437 byte, so a font in another order still comes out right;
// a byte whose character the table does not name keeps the glyph at its own
// position.
//
//   psf_to_cpp default8x16.psf.gz window_font_data.cpp
#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr int GlyphCount = 256;
constexpr int GlyphHeight = 16;

using Glyph = std::array<std::uint8_t, GlyphHeight>;

struct Font {
  std::vector<Glyph> glyphs;
  // Unicode character -> glyph index, from the font's table (may be empty).
  std::map<char32_t, int> glyphOf;
};

std::vector<std::uint8_t> readGzip(const char* path) {
  // gzread reads an uncompressed file as it is, so both forms work.
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk{};
  for (;;) {
    const int got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      gzclose(file);
      throw std::runtime_error(std::string("cannot decompress ") + path);
    }
    if (got == 0) break;
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
         static_cast<std::uint32_t>(data[at + 2]) << 16 |
         static_cast<std::uint32_t>(data[at + 3]) << 24;
}

void need(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

std::vector<Glyph> readGlyphs(const std::vector<std::uint8_t>& data, std::size_t at) {
  need(data.size() >= at + GlyphCount * GlyphHeight, "font file is truncated");
  std::vector<Glyph> glyphs(GlyphCount);
  for (int index = 0; index < GlyphCount; ++index) {
    for (int row = 0; row < GlyphHeight; ++row) {
      glyphs[static_cast<std::size_t>(index)][static_cast<std::size_t>(row)] =
          data[at + static_cast<std::size_t>(index * GlyphHeight + row)];
    }
  }
  return glyphs;
}

// PSF1: 0x36 0x04, mode, bytes per glyph; mode bit 0 means 512 glyphs, bits
// 1 and 2 a Unicode table of 16-bit entries, 0xFFFF closing each glyph's list
// and 0xFFFE starting sequences (which we skip).
Font readPsf1(const std::vector<std::uint8_t>& data) {
  const int mode = data[2];
  need(data[3] == GlyphHeight, "font glyphs are not 16 pixels high");
  const int count = (mode & 0x01) != 0 ? 512 : 256;
  Font font;
  font.glyphs = readGlyphs(data, 4);
  if ((mode & 0x06) == 0) return font;
  std::size_t at = 4 + static_cast<std::size_t>(count * GlyphHeight);
  for (int index = 0; index < count && at + 1 < data.size(); ++index) {
    bool inSequence = false;
    for (; at + 1 < data.size(); at += 2) {
      const char32_t entry = data[at] | data[at + 1] << 8;
      if (entry == 0xFFFF) break;
      if (entry == 0xFFFE) inSequence = true;
      if (!inSequence && index < GlyphCount) font.glyphOf.emplace(entry, index);
    }
    at += 2;
  }
  return font;
}

// Decodes one UTF-8 character of the PSF2 table.
char32_t nextUtf8(const std::vector<std::uint8_t>& data, std::size_t& at) {
  const std::string_view rest(reinterpret_cast<const char*>(data.data()) + at, data.size() - at);
  std::size_t used = 0;
  const char32_t character = lintrove::cp437::decodeUtf8(rest, used);
  at += used;
  return character;
}

// PSF2: magic 72 b5 4a 86, then version, header size, flags, glyph count,
// bytes per glyph, height, width (32-bit little-endian); flag bit 0 means a
// Unicode table of UTF-8 characters, 0xFF closing each glyph's list and 0xFE
// starting sequences.
Font readPsf2(const std::vector<std::uint8_t>& data) {
  need(data.size() >= 32, "font header is truncated");
  const std::uint32_t headerSize = le32(data, 8);
  const std::uint32_t flags = le32(data, 12);
  const std::uint32_t count = le32(data, 16);
  const std::uint32_t bytesPerGlyph = le32(data, 20);
  const std::uint32_t height = le32(data, 24);
  const std::uint32_t width = le32(data, 28);
  need(width == 8 && height == GlyphHeight && bytesPerGlyph == GlyphHeight,
       "font glyphs are not 8 x 16 pixels");
  need(count >= GlyphCount, "font has fewer than 256 glyphs");
  Font font;
  font.glyphs = readGlyphs(data, headerSize);
  if ((flags & 0x01) == 0) return font;
  std::size_t at = headerSize + static_cast<std::size_t>(count) * bytesPerGlyph;
  for (std::uint32_t index = 0; index < count && at < data.size(); ++index) {
    bool inSequence = false;
    while (at < data.size() && data[at] != 0xFF) {
      if (data[at] == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      const char32_t character = nextUtf8(data, at);
      if (!inSequence && index < GlyphCount) {
        font.glyphOf.emplace(character, static_cast<int>(index));
      }
    }
    ++at;
  }
  return font;
}

Font readFont(const char* path) {
  const std::vector<std::uint8_t> data = readGzip(path);
  need(data.size() >= 4, "font file is truncated");
  if (data[0] == 0x36 && data[1] == 0x04) return readPsf1(data);
  if (data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86) {
    return readPsf2(data);
  }
  throw std::runtime_error(std::string(path) + " is not a PSF font");
}

// The glyph for each code page 437 byte. Byte 0 and byte 32 both show a blank
// in the code page table, so the table's mapping is used only from byte 1 on.
std::vector<Glyph> inCp437Order(const Font& font) {
  std::vector<Glyph> ordered = font.glyphs;
  for (int byte = 1; byte < GlyphCount; ++byte) {
    const auto found = font.glyphOf.find(lintrove::cp437::glyphs[static_cast<std::size_t>(byte)]);
    if (found == font.glyphOf.end()) continue;
    ordered[static_cast<std::size_t>(byte)] = font.glyphs[static_cast<std::size_t>(found->second)];
  }
  return ordered;
}

void writeSource(const std::vector<Glyph>& glyphs, const char* sourcePath, const char* outPath) {
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  need(static_cast<bool>(out), std::string("cannot write ") + outPath);
  out << "// Generated at build time from " << sourcePath << "; do not edit.\n"
      << "#include \"platform/window_font.h\"\n\n"
      << "namespace lintrove {\n\n"
      << "const std::array<std::array<std::uint8_t, 16>, 256> vgaFont = {{\n";
  for (std::size_t index = 0; index < glyphs.size(); ++index) {
    out << "    {{";
    for (std::size_t row = 0; row < GlyphHeight; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", glyphs[index][row]);
      out << (row == 0 ? "" : ", ") << hex;
    }
    out << "}},  // " << index << '\n';
  }
  out << "}};\n\n}  // namespace lintrove\n";
  need(static_cast<bool>(out.flush()), std::string("cannot write ") + outPath);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: psf_to_cpp FONT.psf[.gz] OUTPUT.cpp\n";
    return 2;
  }
  try {
    writeSource(inCp437Order(readFont(argv[1])), argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "psf_to_cpp: " << error.what() << '\n';
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
