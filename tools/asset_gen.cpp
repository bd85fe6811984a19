// Writes the placeholder assets of the manifest: labelled images, the three atlases
// with their frame lists, tones for the sounds and the stand-in font.
// Usage: asset_gen MANIFEST OUTDIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/image_io.h"
#include "tools/PixelFont.h"

namespace fs = std::filesystem;
using engine::sdl::Image;
using tools::Rgba;

namespace {

// Fixed for all atlases; only the height follows from the contents.
constexpr int kAtlasWidth = 2048;      // pixels
constexpr int kAtlasMaxHeight = 4096;  // pixels
constexpr int kAtlasPadding = 2;       // pixels between frames
// Compared with the height of the stored box, not of the source picture.
constexpr int kRotateMaxHeight = 512;  // tall frames up to this height are stored turned
constexpr int kSampleRate = 22050;     // Hz
constexpr int kLabelMargin = 4;        // pixels
constexpr int kMaxLabelScale = 6;
constexpr int kJpegQuality = 85;
constexpr double kPi = 3.14159265358979323846;

// fill paints a shaded area with a dark rim, shade a dark translucent area, and outline only a
// thick rim, leaving the inside as the Image constructor set it.
enum class Style { fill, outline, shade };

// A frame may store just a part of its source picture. Without a box entry the box equals the
// whole source, so later code handles both cases alike.
struct Frame {
  std::string name;
  Style style = Style::fill;
  int width = 0, height = 0;                   // the source size
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // the stored part, y down
  int line = 0;
};

struct Manifest {
  struct Picture {
    std::string path;
    int width, height;
  };
  struct Sound {
    std::string name;
    double seconds;
    double hertz;  // 0: the music
  };
  std::vector<Picture> images;
  // Keyed by atlas number: if a number comes up again later in the manifest, its frames join the
  // earlier ones.
  std::map<int, std::vector<Frame>> atlases;
  std::vector<Sound> sounds;
  std::vector<std::pair<std::string, std::string>> fonts;  // source, name
};

// Ends the run with status 1 at the first problem. Output already written stays on disk.
[[noreturn]] void fail(const std::string& message) {
  std::cerr << "asset_gen: " << message << "\n";
  std::exit(1);
}

// Skips leading blanks but keeps inner ones, so names may contain spaces. Gives an empty string
// when nothing is left, which the callers test for.
std::string restOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

// Reads one entry a line: a keyword, its numbers, then a name that takes the rest of the line.
// Blank lines and those starting with '#' are skipped; a malformed line ends the run with its path
// and line number.
Manifest readManifest(const std::string& path) {
  std::ifstream file(path);
  if (!file) fail("cannot read " + path);
  Manifest manifest;
  // 0 means that no atlas line has been seen, which is why atlas numbers must be positive.
  int atlas = 0;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    std::istringstream in(text);
    std::string kind;
    if (!(in >> kind) || kind[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(line) + ": ";
    if (kind == "image") {
      Manifest::Picture picture{};
      if (!(in >> picture.width >> picture.height)) fail(where + "image needs W H PATH");
      picture.path = restOfLine(in);
      if (picture.path.empty() || picture.width <= 0 || picture.height <= 0)
        fail(where + "image needs W H PATH");
      manifest.images.push_back(picture);
    } else if (kind == "atlas") {
      if (!(in >> atlas) || atlas <= 0) fail(where + "atlas needs a number");
    } else if (kind == "fill" || kind == "outline" || kind == "shade") {
      if (atlas == 0) fail(where + "a frame before the first atlas line");
      Frame frame;
      frame.line = line;
      frame.style = kind == "fill"      ? Style::fill
                    : kind == "outline" ? Style::outline
                                        : Style::shade;
      if (!(in >> frame.width >> frame.height) || frame.width <= 0 || frame.height <= 0)
        fail(where + "a frame needs W H NAME");
      frame.boxW = frame.width;
      frame.boxH = frame.height;
      std::string rest = restOfLine(in);
      // "fill 100 80 box 10 5 60 40 a.png" stores a 60 x 40 part of a 100 x 80 source; it passes
      // since 10 + 60 <= 100 and 5 + 40 <= 80. A name that itself starts with "box " is always
      // read as a box.
      if (rest.rfind("box ", 0) == 0) {
        std::istringstream box(rest.substr(4));
        if (!(box >> frame.boxX >> frame.boxY >> frame.boxW >> frame.boxH) || frame.boxX < 0 ||
            frame.boxY < 0 || frame.boxW <= 0 || frame.boxH <= 0 ||
            frame.boxX + frame.boxW > frame.width || frame.boxY + frame.boxH > frame.height)
          fail(where + "box needs X Y W H inside the frame");
        rest = restOfLine(box);
      }
      if (rest.empty()) fail(where + "a frame needs a name");
      frame.name = rest;
      manifest.atlases[atlas].push_back(frame);
    } else if (kind == "tone" || kind == "tune") {
      // The braces zero hertz. A tune entry never sets it, and main tells tunes from tones by that
      // 0.
      Manifest::Sound sound{};
      if (!(in >> sound.seconds) || sound.seconds <= 0) fail(where + kind + " needs SECONDS");
      if (kind == "tone" && (!(in >> sound.hertz) || sound.hertz <= 0))
        fail(where + "tone needs SECONDS HZ NAME");
      sound.name = restOfLine(in);
      if (sound.name.empty()) fail(where + kind + " needs a name");
      manifest.sounds.push_back(sound);
    } else if (kind == "font") {
      // Read as one token, so the source path cannot contain spaces, while the name can.
      std::string source;
      in >> source;
      const std::string name = restOfLine(in);
      if (source.empty() || name.empty()) fail(where + "font needs SOURCE NAME");
      manifest.fonts.emplace_back(source, name);
    } else {
      fail(where + "unknown entry '" + kind + "'");
    }
  }
  return manifest;
}

// --- pictures -----------------------------------------------------------------

Rgba colourOf(const std::string& name) {
  // 32-bit FNV-1a over the bytes of the name: the same name gets the same colour in each run.
  std::uint32_t hash = 2166136261u;
  // Unsigned char makes bytes above 127 hash alike whether or not char is signed; the
  // multiplication wraps modulo 2^32.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // The hue is counted in sixths of the colour circle. A remainder of 90 gives 1.5, so x is half
  // the chroma and case 1 applies; the result is (157, 217, 98).
  const double hue = (hash % 360) / 60.0, saturation = 0.55, value = 0.85;
  const double chroma = value * saturation;
  const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  // Added to all three channels, this lifts the largest to value and the smallest to value -
  // chroma.
  const double m = value - chroma;
  auto byte = [m](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
  return {byte(r), byte(g), byte(b), 255};
}

// Alpha is kept and the channels are clamped, then truncated: 217 * 1.15 = 249.55 becomes 249.
Rgba scaled(Rgba c, double factor) {
  auto s = [factor](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(v * factor, 0.0, 255.0));
  };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

// Has no bounds check, unlike the text drawing; the caller must stay inside the image.
void put(Image& image, int x, int y, Rgba c) {
  std::uint8_t* p = image.pixel(x, y);
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Drops the folder and the last extension, then splits at underscores and spaces.
// "UI_button_01_back.png" gives UI, button, 01, back; repeated separators produce no empty words.
std::vector<std::string> words(const std::string& name) {
  std::string base = fs::path(name).stem().string();
  std::vector<std::string> result;
  std::string word;
  for (char c : base) {
    if (c == '_' || c == ' ') {
      if (!word.empty()) result.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) result.push_back(word);
  return result;
}

// Greedy lines of at most `columns` characters; false when a word is longer.
bool wrap(const std::vector<std::string>& list, int columns, std::vector<std::string>* lines) {
  // fitLabel passes the same vector for one scale after another, so lines of a failed try must go
  // first.
  lines->clear();
  for (const std::string& word : list) {
    if (static_cast<int>(word.size()) > columns) return false;
    // The extra 1 is the joining space: "UI" and "button" need 9 columns together.
    if (!lines->empty() && static_cast<int>(lines->back().size() + 1 + word.size()) <= columns) {
      lines->back() += " " + word;
    } else {
      lines->push_back(word);
    }
  }
  return true;
}

// The largest scale at which the words fit the area; 0 when they fit at no scale.
int fitLabel(const std::vector<std::string>& list, int width, int height,
             std::vector<std::string>* lines) {
  // For UI, button, 01, back, off in 100 x 40, scale 3 has 5 columns, too few for "button"; scale
  // 2 has 7 columns but one row for four lines; scale 1 has 15 columns and 3 rows, and two lines
  // suffice.
  for (int scale = kMaxLabelScale; scale >= 1; --scale) {
    const int columns = (width - 2 * kLabelMargin) / (tools::kGlyphAdvance * scale);
    const int rows = (height - 2 * kLabelMargin) / (tools::kLineAdvance * scale);
    if (columns > 0 && wrap(list, columns, lines) && static_cast<int>(lines->size()) <= rows)
      return scale;
  }
  return 0;
}

// Tries the full name, then its last word alone, and leaves the picture unlabelled if neither
// fits.
void drawLabel(Image& image, const std::string& name, Rgba ink) {
  std::vector<std::string> list = words(name);
  std::vector<std::string> lines;
  int scale = fitLabel(list, image.width, image.height, &lines);
  if (scale == 0 && !list.empty())
    scale = fitLabel({list.back()}, image.width, image.height, &lines);
  if (scale == 0) return;
  const int lineHeight = tools::kLineAdvance * scale;
  // A line is 9 units high and a glyph 7, so adding scale puts half of the spare space above the
  // text. Two lines at scale 1 in 40 rows start at (40 - 18) / 2 + 1 = 12.
  int y = (image.height - static_cast<int>(lines.size()) * lineHeight) / 2 + scale;
  for (const std::string& text : lines) {
    // The gap after the last character is taken off, or the text would sit slightly left of
    // centre.
    const int textWidth = static_cast<int>(text.size()) * tools::kGlyphAdvance * scale - scale;
    tools::drawText(image, (image.width - textWidth) / 2, y, text, scale, ink);
    y += lineHeight;
  }
}

// Colour and label both come from the name, so a placeholder can be recognised by either. The
// label goes on last, over the finished background.
Image paint(const std::string& name, int width, int height, Style style) {
  Image image(width, height);
  const Rgba base = colourOf(name);
  // Grows with the shorter side: a 200 x 100 picture gets 100 / 40 + 1 = 3 pixels.
  const int border = std::max(1, std::min({width, height}) / 40 + 1);
  // Weighted by how bright the eye sees each channel. (157, 217, 98) comes to about 186, above
  // 140, so it gets dark ink.
  const double luminance = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
  Rgba ink = luminance > 140 ? Rgba{20, 20, 20, 255} : Rgba{250, 250, 250, 255};
  for (int y = 0; y < height; ++y) {
    // The factor runs from 1.15 in the top row to 0.85 in the bottom one; max avoids a division by
    // zero in a picture one row high.
    const Rgba row = scaled(base, 1.15 - 0.3 * y / std::max(1, height - 1));  // lit from above
    for (int x = 0; x < width; ++x) {
      const bool edge = x < border || y < border || x >= width - border || y >= height - border;
      switch (style) {
        case Style::fill:
          put(image, x, y, edge ? scaled(base, 0.55) : row);
          break;
        case Style::outline:
          if (edge || x < 3 * border || y < 3 * border || x >= width - 3 * border ||
              y >= height - 3 * border)
            put(image, x, y, base);
          break;
        case Style::shade:
          put(image, x, y,
              Rgba{static_cast<std::uint8_t>(base.r / 4), static_cast<std::uint8_t>(base.g / 4),
                   static_cast<std::uint8_t>(base.b / 4), 170});
          break;
      }
    }
  }
  // The light or dark ink was chosen against a filled background; the other styles use the base
  // colour, which stands out on the darkened shade.
  if (style != Style::fill) ink = base;
  drawLabel(image, name, ink);
  return image;
}

// The extension selects the format: lower-case .jpg or .jpeg gives JPEG, anything else PNG.
void writeImage(const fs::path& path, const Image& image) {
  fs::create_directories(path.parent_path());
  const bool jpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
  const bool ok = jpeg ? engine::sdl::saveJpeg(path.string(), image, kJpegQuality)
                       : engine::sdl::savePng(path.string(), image);
  if (!ok) fail("cannot write " + path.string());
}

// --- atlases --------------------------------------------------------------------

struct Placement {
  // Points into the vector given to writeAtlas, which must stay unchanged while placements exist.
  // Sorting moves the placements, not the frames.
  const Frame* frame;
  int x = 0, y = 0;
  bool rotated = false;
  // Size as it lies in the atlas: turning swaps the sides of the box.
  int placedWidth() const { return rotated ? frame->boxH : frame->boxW; }
  int placedHeight() const { return rotated ? frame->boxW : frame->boxH; }
};

// Shelves of frames, tallest first; returns the atlas height.
int pack(std::vector<Placement>& placements) {
  // With the tallest first, the first frame on a shelf sets its height. The stable sort keeps
  // manifest order among equal heights, so the layout is repeatable.
  std::stable_sort(
      placements.begin(), placements.end(),
      [](const Placement& a, const Placement& b) { return a.placedHeight() > b.placedHeight(); });
  int x = 0, y = 0, shelf = 0;
  for (Placement& p : placements) {
    // A new shelf could not help such a frame: it would pass the right edge even at x = 0.
    if (p.placedWidth() > kAtlasWidth) fail("frame wider than an atlas: " + p.frame->name);
    // Widths 1000, 1000 and 100: the second ends at 2002 and fits, leaving x = 2004; the third
    // would reach 2104, so it opens a new shelf below the tallest frame of this one plus the
    // padding.
    if (x + p.placedWidth() > kAtlasWidth) {
      x = 0;
      y += shelf + kAtlasPadding;
      shelf = 0;
    }
    p.x = x;
    p.y = y;
    x += p.placedWidth() + kAtlasPadding;
    shelf = std::max(shelf, p.placedHeight());
  }
  // Rounds up to a multiple of 4, for example 101 to 104.
  return (y + shelf + 3) / 4 * 4;
}

// Covers what element text needs; quotes are left alone, so the result is not meant for
// attributes. Working by character keeps the added '&' from being escaped again.
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// Default stream formatting omits needless decimals: 12.0 is written as 12 and 0.5 as 0.5.
std::string pair(double a, double b) {
  std::ostringstream out;
  out << "{" << a << "," << b << "}";
  return out.str();
}

// Packs first, because the image needs the final height, then paints each frame into its place and
// adds its entry to the frame list in the same pass.
void writeAtlas(const fs::path& folder, int number, const std::vector<Frame>& frames) {
  std::vector<Placement> placements;
  for (const Frame& frame : frames) {
    Placement p{&frame};
    // A 40 x 300 box is laid on its side and needs a shelf only 40 high; one 600 high stays
    // upright.
    p.rotated = frame.boxH > frame.boxW && frame.boxH <= kRotateMaxHeight;
    placements.push_back(p);
  }
  const int height = pack(placements);
  if (height > kAtlasMaxHeight)
    fail("atlas " + std::to_string(number) + " needs " + std::to_string(height) + " rows");
  Image atlas(kAtlasWidth, height);
  const std::string textureName = "texture" + std::to_string(number) + ".png";
  std::ostringstream plist;
  plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>frames</key>\n  <dict>\n";
  for (const Placement& p : placements) {
    const Frame& f = *p.frame;
    // Painted at box size rather than source size, so border and label fit the part that is
    // stored.
    const Image picture = paint(f.name, f.boxW, f.boxH, f.style);
    for (int v = 0; v < f.boxH; ++v) {
      for (int u = 0; u < f.boxW; ++u) {
        // Turned frames are stored a quarter turn clockwise: the top row becomes the right column.
        const int x = p.rotated ? p.x + (f.boxH - 1 - v) : p.x + u;
        // In a turned box 2 wide and 3 high placed at (0, 0), the top left pixel goes to (2, 0)
        // and the bottom right one to (0, 1).
        const int y = p.rotated ? p.y + u : p.y + v;
        std::copy_n(picture.pixel(u, v), 4, atlas.pixel(x, y));
      }
    }
    // The offset leads from the centre of the source to the centre of the box. A 100 x 80 source
    // with box 10 5 60 40 gives -10 and 15. Dividing by 2.0 keeps half pixels.
    const double offsetX = f.boxX + f.boxW / 2.0 - f.width / 2.0;
    const double offsetY = f.height / 2.0 - (f.boxY + f.boxH / 2.0);  // y up
    // The frame entry holds the unturned width and height even for a turned frame; a reader must
    // swap them when rotated is true.
    plist << "    <key>" << xmlEscaped(f.name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{" << pair(p.x, p.y) << "," << pair(f.boxW, f.boxH)
          << "}</string>\n"
          << "      <key>offset</key><string>" << pair(offsetX, offsetY) << "</string>\n"
          << "      <key>rotated</key>" << (p.rotated ? "<true/>" : "<false/>") << "\n"
          << "      <key>sourceColorRect</key><string>{" << pair(f.boxX, f.boxY) << ","
          << pair(f.boxW, f.boxH) << "}</string>\n"
          << "      <key>sourceSize</key><string>" << pair(f.width, f.height) << "</string>\n"
          << "    </dict>\n";
  }
  plist << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>size</key><string>" << pair(kAtlasWidth, height) << "</string>\n"
        << "    <key>textureFileName</key><string>" << textureName << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
  // Has to come before the frame list is opened, since writeImage creates the folder.
  writeImage(folder / textureName, atlas);
  std::ofstream out(folder / ("texture" + std::to_string(number) + ".plist"));
  out << plist.str();
  if (!out) fail("cannot write the frame list of atlas " + std::to_string(number));
}

// --- sounds ------------------------------------------------------------------------

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Shifting puts the low byte first whatever the byte order of the machine: 0x1234 in two bytes
  // becomes 34 12.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// 16-bit mono PCM in a RIFF container: SDL_mixer reads it under any file name.
void writeWav(const fs::path& path, const std::vector<float>& samples) {
  std::string data;
  for (float s : samples) {
    // Overlapping notes may add up to more than 1, which would not fit 16 bits without the clamp.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    appendLittleEndian(data, static_cast<std::uint16_t>(v), 2);
  }
  std::string wav = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36.
  appendLittleEndian(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);
  appendLittleEndian(wav, 1, 2);  // PCM
  appendLittleEndian(wav, 1, 2);  // mono
  appendLittleEndian(wav, kSampleRate, 4);
  // Bytes per second, then below it bytes per sample frame and bits per sample; all three must
  // change together with the sample format.
  appendLittleEndian(wav, kSampleRate * 2, 4);
  appendLittleEndian(wav, 2, 2);
  appendLittleEndian(wav, 16, 2);
  wav += "data";
  appendLittleEndian(wav, static_cast<std::uint32_t>(data.size()), 4);
  wav += data;
  fs::create_directories(path.parent_path());
  // Binary mode keeps sample bytes that equal a newline from being translated on Windows.
  std::ofstream out(path, std::ios::binary);
  out << wav;
  if (!out) fail("cannot write " + path.string());
}

// A plucked note: quick attack, exponential fade, a touch of the octave above.
void addNote(std::vector<float>& samples, std::size_t start, double seconds, double hertz,
             float gain) {
  const auto count = static_cast<std::size_t>(seconds * kSampleRate);
  // Grows the buffer with silence if needed and never shortens it; samples are added to what is
  // there, so notes can overlap.
  if (samples.size() < start + count) samples.resize(start + count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Rises over 5 ms, about 110 samples, and has decayed to exp(-5), below 1 percent, at the end,
    // which avoids audible clicks at either side.
    const double envelope = std::min(1.0, t / 0.005) * std::exp(-5.0 * t / seconds);
    const double wave = std::sin(2 * kPi * hertz * t) + 0.3 * std::sin(4 * kPi * hertz * t);
    samples[start + i] += static_cast<float>(gain * envelope * wave);
  }
}

std::vector<float> tone(double seconds, double hertz) {
  std::vector<float> samples;
  addNote(samples, 0, seconds, hertz, 0.45f);
  return samples;
}

// A gentle loop over a pentatonic scale that ends where it began.
std::vector<float> tune(double seconds) {
  constexpr double kScale[] = {392.0, 440.0, 523.3, 587.3, 659.3, 784.0};
  constexpr int kMelody[] = {0, 2, 4, 2, 3, 1, 0, 4, 5, 4, 2, 3, 1, 2, 0, 0};
  constexpr double kBeat = 0.25;  // seconds
  std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
  const int beats = static_cast<int>(seconds / kBeat);
  for (int b = 0; b < beats; ++b) {
    const auto start = static_cast<std::size_t>(b * kBeat * kSampleRate);
    // A note lasts 0.375 s against a beat of 0.25 s, so it rings into the next one. The melody
    // repeats after 16 beats, or 4 s.
    addNote(samples, start, kBeat * 1.5, kScale[kMelody[b % 16]], 0.22f);
    // Each fourth beat adds a longer bass note at 196 Hz, an octave below the first scale note.
    if (b % 4 == 0) addNote(samples, start, kBeat * 3, kScale[0] / 2, 0.18f);
  }
  // The last notes can run past the end. For 4 s the final one starts at 3.75 and would end at
  // 4.125; the cut restores exactly 88200 samples.
  samples.resize(static_cast<std::size_t>(seconds * kSampleRate));
  return samples;
}

}  // namespace

// Exit status is 2 for wrong usage, 1 for a problem reported through fail and 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: asset_gen MANIFEST OUTDIR\n";
    return 2;
  }
  // The whole manifest is checked before anything is written, so a syntax error leaves the output
  // untouched.
  const Manifest manifest = readManifest(argv[1]);
  const fs::path out = argv[2];
  for (const Manifest::Picture& picture : manifest.images) {
    writeImage(out / picture.path, paint(fs::path(picture.path).filename().string(), picture.width,
                                         picture.height, Style::fill));
  }
  for (const auto& [number, frames] : manifest.atlases) writeAtlas(out / "UI", number, frames);
  for (const Manifest::Sound& sound : manifest.sounds) {
    writeWav(out / "sound" / sound.name,
             sound.hertz > 0 ? tone(sound.seconds, sound.hertz) : tune(sound.seconds));
  }
  for (const auto& [source, name] : manifest.fonts) {
    fs::create_directories(out / "fonts");
    // With an error code the copy reports failure here instead of throwing, so the message can
    // name the font. A relative source is resolved against the working directory, not the
    // manifest's folder.
    std::error_code error;
    fs::copy_file(source, out / "fonts" / name, fs::copy_options::overwrite_existing, error);
    if (error) fail("cannot copy the font " + source + ": " + error.message());
  }
  // Reached only when the steps above have succeeded, since fail exits.
  std::ofstream(out / ".generated") << "placeholder assets\n";
  return 0;
}
