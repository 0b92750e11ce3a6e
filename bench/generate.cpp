// The generators of bench inputs. A small fixed-seed random source picks
// words and markup, so every run writes the same bytes.
#include "bench/generate.h"

#include <array>
#include <string_view>

namespace lintrove::bench {

namespace {

// splitmix64: tiny, fast and the same everywhere.
class Random {
 public:
  // Two Randoms built with the same seed give the same sequence, which is what makes each
  // generated file repeat byte for byte.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // Adds a fixed increment to the state, then mixes the new state with xor-shifts and multiplies;
  // only the state carries over between calls.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. bound - 1.
  std::int64_t below(std::int64_t bound) {
    // The bound must be positive, as zero would divide by zero; for a bound of 40 the result is
    // the 64-bit draw's remainder by 40, so 0 to 39.
    return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(bound));
  }
  // below(100) gives 0 to 99, so chance(25) is true for 25 of those 100 values; chance(0) is never
  // true and chance(100) always is.
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 40> Words = {
    "the",     "morning", "was",    "quiet",   "and",    "I",       "could", "hear",
    "birds",   "outside", "my",     "window",  "she",    "smiled",  "at",    "me",
    "before",  "leaving", "school", "café",    "señor",  "naïve",   "maybe", "tomorrow",
    "we",      "should",  "talk",   "about",   "what",   "happened", "last", "night",
    "really",  "don't",   "know",   "why",     "you",    "always",  "laugh", "Ümlaut"};

constexpr std::array<std::string_view, 6> Speakers = {"e", "mc", "s", "n", "y", "m"};
constexpr std::array<std::string_view, 8> Names = {"[player]", "[mc_name]",  "[friend!t]",
                                                   "[points]", "[day_name]", "[item.name]",
                                                   "[score]",  "[city]"};
constexpr std::array<std::string_view, 4> PercentItems = {"%(player)s", "%(count)d",
                                                          "%(place)s", "%(time)s"};
// Matched to OwnTagEnds by index: dialogueText draws one index and uses it for both, so each
// opening tag gets its own closing tag.
constexpr std::array<std::string_view, 4> OwnTags = {"{i}", "{b}", "{color=#ff0000}",
                                                     "{size=+5}"};
constexpr std::array<std::string_view, 4> OwnTagEnds = {"{/i}", "{/b}", "{/color}", "{/size}"};

// The distinct voice files; few enough for the placeholder table.
constexpr std::int64_t VoiceFiles = 4000;

// Single spaces go between the words, none at the ends; a count of 0 gives an empty string and
// draws nothing.
std::string words(Random& random, std::int64_t count) {
  std::string text;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += Words[static_cast<std::size_t>(random.below(Words.size()))];
  }
  return text;
}

// One text as it stands between the quotes of a script line (escapes kept).
std::string dialogueText(Random& random, std::int64_t serial) {
  std::string text = words(random, 3 + random.below(10));
  // Every optional part draws from the same Random, so adding or reordering one shifts all later
  // draws and changes every later byte.
  if (random.chance(25)) {
    text = std::string(Names[static_cast<std::size_t>(random.below(Names.size()))]) + ", " + text;
  }
  if (random.chance(20)) {
    const auto tag = static_cast<std::size_t>(random.below(OwnTags.size()));
    text += " " + std::string(OwnTags[tag]) + words(random, 2) + std::string(OwnTagEnds[tag]);
  }
  // A backslash and an n, the escape as it stands in a script, not a real line break.
  if (random.chance(10)) text += "\\n" + words(random, 4);
  if (random.chance(8)) text += " 50% off";
  if (random.chance(6)) {
    text += " " + std::string(PercentItems[static_cast<std::size_t>(random.below(PercentItems.size()))]);
  }
  if (random.chance(8)) text += " \\\"" + words(random, 2) + "\\\"";
  // Comes after the other parts, so the parentheses also enclose a leading name or tag, while the
  // serial and end mark below stay outside.
  if (random.chance(5)) text = "(" + text + ")";
  // The serial keeps texts with equal words apart; serial 12, for example, ends the text with
  // "#12." or "#12?".
  text += " #" + std::to_string(serial);
  text += random.chance(30) ? "?" : ".";
  return text;
}

// Lowercase hex of the low 32 bits, zero-padded and filled from the right; 0x1A3, for example,
// gives "000001a3".
std::string hex8(std::uint64_t value) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = Digits[value & 15];
    value >>= 4;
  }
  return text;
}

// Callers stop on this count, so every line must go through here for the totals to hold.
void appendLine(std::string& out, std::string_view line, std::string_view end, std::int64_t& count) {
  out += line;
  out += end;
  ++count;
}

}  // namespace

std::string translationFile(std::int64_t lines) {
  constexpr std::string_view End = "\r\n";
  Random random(0x5EED0001);
  std::string out;
  // An estimate of 60 bytes a line; the output may still grow past it.
  out.reserve(static_cast<std::size_t>(lines) * 60);
  std::int64_t count = 0;
  // The two header lines count toward `lines`.
  appendLine(out, "# TODO: Translation updated at 2024-03-01 10:00", End, count);
  appendLine(out, "", End, count);

  // Dialogue blocks for about four fifths of the lines, then the strings.
  const std::int64_t dialogueLines = lines * 4 / 5;
  std::int64_t serial = 0;
  // The count is checked only between blocks, so a block can run past the target; 10,000 lines,
  // for example, gives 8,000 for dialogue plus whatever the last block adds.
  while (count < dialogueLines) {
    ++serial;
    const std::string speaker(Speakers[static_cast<std::size_t>(random.below(Speakers.size()))]);
    const bool narration = random.chance(15);
    // Narration, 15 in 100, has no speaker and no space before its quote.
    const std::string who = narration ? "" : speaker + " ";
    appendLine(out, "# game/script.rpy:" + std::to_string(serial * 7), End, count);
    // The block's identifier is the next raw draw, written as eight hex digits.
    appendLine(out, "translate spanish start_" + hex8(random.next()) + ":", End, count);
    appendLine(out, "", End, count);
    const bool voiced = random.chance(10);
    // Built every time but used only when voiced; building it draws nothing, so the sequence is
    // the same either way.
    const std::string voice =
        "\"voice/ch1/v" + std::to_string(serial % VoiceFiles) + ".ogg\"";
    if (voiced) appendLine(out, "    # voice " + voice, End, count);
    // About one block in 100 writes a three-line string twice; in the upper copy only its first
    // line carries "# ".
    if (random.chance(1)) {
      // A string over three lines, as a hand-edited script may hold.
      const std::string first = words(random, 4);
      const std::string second = words(random, 5);
      const std::string third = words(random, 3) + " #" + std::to_string(serial);
      appendLine(out, "    # " + who + "\"" + first, End, count);
      appendLine(out, "    " + second, End, count);
      appendLine(out, "    " + third + "\"", End, count);
      if (voiced) appendLine(out, "    voice " + voice, End, count);
      appendLine(out, "    " + who + "\"" + first, End, count);
      appendLine(out, "    " + second, End, count);
      appendLine(out, "    " + third + "\"", End, count);
    } else {
      const std::string text = dialogueText(random, serial);
      appendLine(out, "    # " + who + "\"" + text + "\"", End, count);
      if (voiced) appendLine(out, "    voice " + voice, End, count);
      // The translation line repeats the commented text unchanged.
      appendLine(out, "    " + who + "\"" + text + "\"", End, count);
    }
    appendLine(out, "", End, count);
  }

  appendLine(out, "translate spanish strings:", End, count);
  appendLine(out, "", End, count);
  // Adds 4-line entries while the count is below `lines`, so the file ends at most 3 lines past
  // the target.
  while (count < lines) {
    // The serial continues from the dialogue blocks, so the numbers stay unique across the whole
    // file.
    ++serial;
    const std::string text = random.chance(50) ? words(random, 1 + random.below(3)) + " " +
                                                     std::to_string(serial)
                                               : dialogueText(random, serial);
    appendLine(out, "    # game/screens.rpy:" + std::to_string(serial), End, count);
    appendLine(out, "    old \"" + text + "\"", End, count);
    appendLine(out, "    new \"" + text + "\"", End, count);
    appendLine(out, "", End, count);
  }
  return out;
}

std::string gameScript(std::int64_t lines, std::int64_t distinctTexts) {
  constexpr std::string_view End = "\n";
  Random random(0x5EED0002);
  std::string out;
  out.reserve(static_cast<std::size_t>(lines) * 45);
  std::int64_t count = 0;
  std::int64_t serial = 0;
  const auto nextText = [&] {
    ++serial;
    // With distinctTexts 3 the numbers run 1, 2, 0, 1, 2, 0; the words are still drawn anew each
    // time.
    const std::int64_t number = distinctTexts > 0 ? serial % distinctTexts : serial;
    return words(random, 2 + random.below(8)) + " " + std::to_string(number) +
           (random.chance(20) ? " {i}yes{/i}" : "") + (random.chance(10) ? " \\\"ok\\\"" : "");
  };
  appendLine(out, "define e = Character(\"Eileen\", color=\"#c8ffc8\")", End, count);
  appendLine(out, "default points = 0", End, count);
  std::int64_t label = 0;
  while (count < lines) {
    appendLine(out, "label chapter_" + std::to_string(++label) + ":", End, count);
    appendLine(out, "    scene bg room", End, count);
    appendLine(out, "    play music \"audio/theme" + std::to_string(label % 9) + ".ogg\"", End,
               count);
    // Each chapter writes up to six dialogue rounds but always its ten closing lines, so the total
    // can run past `lines`.
    for (int i = 0; i < 6 && count < lines; ++i) {
      const std::string speaker(Speakers[static_cast<std::size_t>(random.below(Speakers.size()))]);
      appendLine(out, "    " + speaker + " \"" + nextText() + "\"", End, count);
      appendLine(out, "    \"" + nextText() + "\"", End, count);
      if (random.chance(20)) appendLine(out, "    show eileen happy at left", End, count);
    }
    appendLine(out, "    menu:", End, count);
    appendLine(out, "        \"" + nextText() + "\":", End, count);
    appendLine(out, "            $ points += 1", End, count);
    appendLine(out, "        \"" + nextText() + "\":", End, count);
    appendLine(out, "            jump chapter_" + std::to_string(label + 1), End, count);
    appendLine(out, "    $ name = renpy.input(\"" + nextText() + "\")", End, count);
    appendLine(out, "    $ title = _(\"" + nextText() + "\")", End, count);
    appendLine(out, "    if points == \"high\":", End, count);
    appendLine(out, "        return", End, count);
    appendLine(out, "", End, count);
  }
  return out;
}

}  // namespace lintrove::bench
