#include "batchio.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

constexpr std::size_t CHUNK = 1 << 16;           // bytes pulled at a time
constexpr std::size_t SHOWN = 24;                // bytes of a token that a message shows
constexpr std::uint64_t SATURATED = 1ull << 32;  // a magnitude past every 32-bit value
constexpr char MARK[] = "\xEF\xBB\xBF";  // a UTF-8 byte-order mark, which some editors write

struct Place {
  std::int64_t line, column;
};

// ---- state ----

const char* program;     // the name that starts every message
const char* inputName;   // "bellmanford.in", or "standard input"
const char* outputName;  // the result file, or nullptr when the program writes standard output

std::filebuf fin;           // the input file, when there is one
std::streambuf* source;     // fin, or standard input's buffer
char finBuffer[CHUNK + 1];  // fin's own buffer: it keeps one for putback, so a read is CHUNK
std::ofstream fout;

char chunk[CHUNK + 1];  // the bytes pulled last, and a NUL after them
const char* at;         // the next byte of chunk not taken
const char* end;        // the end of what chunk holds
bool ended = false;     // the input has reported its end, so it is not asked again

// Where chunk stands in the input, for messages: positions count bytes from 0.
std::int64_t base = 0;       // the position of chunk[0]
std::int64_t lines = 0;      // line feeds before chunk[0]
std::int64_t lineStart = 0;  // the position where the line holding chunk[0] starts

const char* tokenAt;  // where the last token starts, while chunk still holds it
Place tokenPlace;     // where it starts, once chunk has moved on
bool tokenPlaced;     // whether tokenPlace holds it

// ---- failing ----

std::string PlaceText(Place place) {
  return std::string(inputName) + ":" + std::to_string(place.line) + ":" +
         std::to_string(place.column) + ": ";
}

// The line feeds in [first, last), summed a block at a time in one byte, which vectorises well.
std::int64_t Feeds(const char* first, const char* last) {
  std::int64_t feeds = 0;
  while (first != last) {
    const char* stop = first + std::min<std::ptrdiff_t>(last - first, 255);
    unsigned char inBlock = 0;
    for (; first != stop; ++first) inBlock += *first == '\n';
    feeds += inBlock;
  }
  return feeds;
}

Place PlaceOf(const char* p) {
  std::string_view seen(chunk, p - chunk);
  std::size_t lastFeed = seen.rfind('\n');
  std::int64_t start = lastFeed == seen.npos ? lineStart : base + lastFeed + 1;
  return {lines + Feeds(chunk, p) + 1, base + (p - chunk) - start + 1};
}

std::string Named(const Expected& expected) {
  std::string name = expected.what;
  if (expected.index != 0) name.append(" ").append(std::to_string(expected.index));
  return name;
}

[[noreturn]] void FailRead() {
  Fail(std::string("cannot read ") + inputName + ": " + std::strerror(errno));
}

[[noreturn]] [[gnu::cold]] void FailAtEnd(const Expected& expected) {
  const char* whole = source == &fin ? "the file" : "the input";
  Fail(PlaceText(PlaceOf(at)) + "expected " + Named(expected) + ", found the end of " + whole);
}

// ---- pulling ----

bool IsSpace(char ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// Takes into `into` what the input has ready, at least one byte and at most room, waiting only
// when it has nothing ready; 0 at the end. A pipe that its writer keeps open is never waited on
// for more than the program asks for.
std::size_t Pull(char* into, std::size_t room) {
  if (ended) return 0;
  try {
    if (source->sgetc() == std::char_traits<char>::eof()) {
      if (source != &fin && std::ferror(stdin)) FailRead();
      ended = true;
      return 0;
    }
    // After sgetc the buffer holds what one read brought; standard input's may hold nothing
    std::streamsize ready = std::clamp<std::streamsize>(source->in_avail(), 1, room);
    return static_cast<std::size_t>(source->sgetn(into, ready));
  } catch (const std::ios_base::failure&) {  // a file buffer throws when a read fails
    FailRead();
  }
}

// Moves on to the next chunk, after counting the lines of the one it drops; false at the end.
bool Refill() {
  std::string_view dropped(chunk, end - chunk);
  std::size_t lastFeed = dropped.rfind('\n');
  if (lastFeed != dropped.npos) {
    lines += Feeds(chunk, end);
    lineStart = base + lastFeed + 1;
  }
  base += end - chunk;
  std::size_t got = Pull(chunk, CHUNK);
  at = chunk;
  end = chunk + got;
  chunk[got] = '\0';
  return got > 0;
}

// Fills the first chunk; a byte-order mark at the very start is skipped and takes no column.
void FillFirst() {
  std::size_t got = 0, more;
  while (got < 3 && std::memcmp(chunk, MARK, got) == 0 && (more = Pull(chunk + got, CHUNK - got)))
    got += more;
  at = chunk;
  end = chunk + got;
  chunk[got] = '\0';
  if (got >= 3 && std::memcmp(chunk, MARK, 3) == 0) {
    at += 3;
    lineStart = 3;
  }
}

// ---- tokens ----

// A token taken a byte at a time: its value saturates and only what a message shows is kept.
struct Token {
  char shown[SHOWN];
  std::uint64_t length = 0;
  std::uint64_t magnitude = 0;  // at most SATURATED, so it never leaves 64 bits
  bool negative = false, digits = false, numeric = true;

  void Take(char ch) {
    if (length < SHOWN) shown[length] = ch;
    if (length++ == 0 && (ch == '+' || ch == '-')) {
      negative = ch == '-';
    } else if (ch >= '0' && ch <= '9') {
      digits = true;
      magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(ch - '0'), SATURATED);
    } else {
      numeric = false;
    }
  }

  // Bad, and longer than a message shows: what follows can change neither the verdict nor the
  // message, so it is not read. Endless input that begins with a bad token fails at once.
  bool Settled() const { return length > SHOWN && (!numeric || magnitude > (1ull << 31)); }

  bool InRange() const { return magnitude <= (negative ? 1ull << 31 : (1ull << 31) - 1); }

  // The token as a message shows it: cut after SHOWN bytes, unprintable bytes escaped.
  std::string Text() const {
    std::string text;
    for (std::size_t i = 0; i < std::min<std::uint64_t>(length, SHOWN); ++i) {
      unsigned char ch = shown[i];
      if (ch >= ' ' && ch < 127) {
        text += static_cast<char>(ch);
      } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", ch);
        text += hex;
      }
    }
    return length > SHOWN ? text + "..." : text;
  }
};

// The token at `at`, taken a byte at a time across chunks: one that runs to the end of the chunk,
// or one that is not a plain 32-bit integer, whose message this builds.
[[gnu::noinline]] std::int32_t ReadLongToken(const Expected& expected) {
  Token token;
  while (!token.Settled()) {
    if (at == end) {
      if (!tokenPlaced) tokenPlace = PlaceOf(tokenAt);  // before chunk lets go of the token
      tokenPlaced = true;
      if (!Refill()) break;
    }
    if (IsSpace(*at)) break;
    token.Take(*at++);
  }
  if (!token.numeric || !token.digits) {
    std::string name =
        expected.asToken != nullptr ? expected.asToken : Named(expected) + " (an integer)";
    FailAtToken("expected " + name + ", found \"" + token.Text() + "\"");
  }
  if (!token.InRange()) FailAtToken(token.Text() + " is out of range -2147483648..2147483647");
  auto magnitude = static_cast<std::int64_t>(token.magnitude);
  return static_cast<std::int32_t>(token.negative ? -magnitude : magnitude);
}

}  // namespace

void Fail(const std::string& what) {
  std::cerr << program << ": " << what << '\n';
  std::exit(EXIT_FAILURE);
}

void FailAtToken(const std::string& what) {
  Fail(PlaceText(tokenPlaced ? tokenPlace : PlaceOf(tokenAt)) + what);
}

void OpenFiles(const char* name, const char* input, const char* output) {
  program = name;
  inputName = input != nullptr ? input : "standard input";
  outputName = output;
  int openError = 0;
  source = std::cin.rdbuf();
  if (input != nullptr) {
    fin.pubsetbuf(finBuffer, sizeof finBuffer);
    if (fin.open(input, std::ios::in | std::ios::binary) == nullptr) openError = errno;
    source = &fin;
  }
  if (output != nullptr) fout.open(output, std::ios::binary);
  if (input != nullptr && !fin.is_open())
    Fail(std::string("cannot open ") + input + ": " + std::strerror(openError));
  if (output != nullptr && !fout.is_open())
    Fail(std::string("cannot create ") + output + ": " + std::strerror(errno));
  FillFirst();
}

std::int32_t ReadInt(const Expected& expected) {
  while (true) {
    while (at != end && IsSpace(*at)) ++at;
    if (at != end) break;
    if (!Refill()) FailAtEnd(expected);
  }
  tokenAt = at;
  tokenPlaced = false;
  // The common token, a short plain integer wholly in chunk, is taken here; the NUL after chunk
  // ends the digits. Anything else, well formed or not, goes the long way.
  const char* p = at;
  const bool negative = *p == '-';
  p += negative || *p == '+';
  const char* digits = p;
  std::uint64_t magnitude = 0;  // 18 digits at most, below 2^63
  for (; *p >= '0' && *p <= '9' && p - digits < 18; ++p)
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
  if (p == digits || p == end || !IsSpace(*p) || magnitude > (1ull << 31) - !negative)
    return ReadLongToken(expected);
  at = p;
  auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

void WriteOutput(std::string_view text) {
  fout.write(text.data(), static_cast<std::streamsize>(text.size()));
  fout.close();
  if (fout) return;
  int error = errno;
  fout.clear();
  fout.open(outputName, std::ios::binary);  // empties the file of what part got written
  fout.close();
  Fail(std::string("cannot write ") + outputName + ": " + std::strerror(error));
}
