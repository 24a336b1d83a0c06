#include "batchio.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Bytes pulled at a time: from a pipe more, into a pipe buffer asked to hold as many, so that
// the writer runs ahead while the block is parsed and is woken once a block, not every 64 KiB
constexpr std::size_t FILE_PULL = 1 << 16;
constexpr std::size_t PIPE_PULL = 1 << 20;
constexpr std::size_t CHUNK = std::max(FILE_PULL, PIPE_PULL);
constexpr std::size_t WIDE = 8;                  // bytes a token's digits are looked at at once
constexpr std::size_t WINDOW = 64;               // bytes whose whitespace ReadPlain finds at once
constexpr std::size_t SHOWN = 24;                // bytes of a token that a message shows
constexpr std::uint64_t SATURATED = 1ull << 32;  // a magnitude past every 32-bit value
constexpr char MARK[] = "\xEF\xBB\xBF";  // a UTF-8 byte-order mark, which some editors write

struct Place {
  std::int64_t line, column;
};

// ---- the machine ----

#if defined(__x86_64__)
// Whether the machine has SSSE3, which ReadPlain needs at the least.
bool Wide() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

// The widest paths, which count line feeds and take plain integers a window at a time, need
// AVX-512's byte compares into masks, byte permutes and compresses, and BMI's bit scans and
// deposits: they are built for them and used where the machine has them. (Built without BMI1,
// each count of a word's trailing zeros carries a test for a zero word, and the reader took 1.25
// times as long.) Built with BATCHIO_NO_AVX512 defined, as for the tests, the reader runs as on
// a machine that lacks them.
#define WIDEST_TARGET gnu::target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2")
#define WIDEST_INLINE [[WIDEST_TARGET, gnu::always_inline]] inline
bool Widest() {
#if defined(BATCHIO_NO_AVX512)
  return false;
#else
  static const bool has =
      __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
      __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  return has;
#endif
}
#endif

// ---- state ----

const char* program;     // the name that starts every message
const char* inputName;   // "bellmanford.in", or "standard input"
const char* outputName;  // the result file, or nullptr when the program writes standard output

int fin = STDIN_FILENO;  // the input file's descriptor, or standard input's
int fout = -1;           // the output file's, or -1 when the program writes standard output
bool outputClosed;       // standard output was closed when the program started

// The bytes pulled last, a NUL after them, and room for a window, and a wide load at any byte of
// it, that starts at any of them
alignas(WINDOW) char chunk[CHUNK + WINDOW + 2 * WIDE];
const char* at = chunk;        // the next byte of chunk not taken
const char* end = chunk;       // the end of what chunk holds
bool started = false;          // the first chunk has been pulled
bool ended = false;            // the input has reported its end, so it is not asked again
std::size_t pull = FILE_PULL;  // what a read may take, PIPE_PULL from a pipe

// Where chunk stands in the input, for messages: positions count bytes from 0.
std::int64_t base = 0;       // the position of chunk[0]
std::int64_t lines = 0;      // line feeds before chunk[0]
std::int64_t lineStart = 0;  // the position where the line holding chunk[0] starts

std::int64_t tokenStart;  // where the last token starts, in the input

// ---- failing ----

std::string PlaceText(Place place) {
  return std::string(inputName) + ":" + std::to_string(place.line) + ":" +
         std::to_string(place.column) + ": ";
}

// The line feeds in [first, last), summed a block at a time in one byte, which vectorises well:
// blocks of 240 bytes, below 256 and a whole number of 16-byte vectors, leave no bytes to sum
// one at a time.
std::int64_t FeedsInBlocks(const char* first, const char* last) {
  std::int64_t feeds = 0;
  while (first != last) {
    const char* stop = first + std::min<std::ptrdiff_t>(last - first, 240);
    unsigned char inBlock = 0;
    for (; first != stop; ++first) inBlock += *first == '\n';
    feeds += inBlock;
  }
  return feeds;
}

#if defined(__x86_64__)
// The same, 64 bytes a step, where the machine has AVX-512.
[[WIDEST_TARGET]] std::int64_t FeedsWidest(const char* first, const char* last) {
  std::int64_t feeds = 0;
  for (; last - first >= 64; first += 64) {
    const __m512i bytes = _mm512_loadu_si512(first);
    feeds += std::popcount(_mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\n')));
  }
  return feeds + FeedsInBlocks(first, last);
}
#endif

// The line feeds in [first, last).
std::int64_t Feeds(const char* first, const char* last) {
#if defined(__x86_64__)
  if (Widest()) return FeedsWidest(first, last);
#endif
  return FeedsInBlocks(first, last);
}

Place PlaceOf(const char* p) {
  std::string_view seen(chunk, p - chunk);
  std::size_t lastFeed = seen.rfind('\n');
  std::int64_t start = lastFeed == seen.npos ? lineStart : base + lastFeed + 1;
  return {lines + Feeds(chunk, p) + 1, base + (p - chunk) - start + 1};
}

// The place of the byte at position in the input, which is in chunk or is the start of a token
// that runs into it: no line feed lies between such a token's start and chunk.
Place PlaceAt(std::int64_t position) {
  if (position >= base) return PlaceOf(chunk + (position - base));
  return {lines + 1, position - lineStart + 1};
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
  const char* whole = fin != STDIN_FILENO ? "the file" : "the input";
  Fail(PlaceText(PlaceOf(at)) + "expected " + Named(expected) + ", found the end of " + whole);
}

// ---- pulling ----

// Whether a read or write that failed on fd is to be made again: a signal interrupted it, or fd
// is non-blocking (its parent may have left it so) and not ready, and now is, as a blocking
// descriptor would have waited.
bool Retry(int fd, short ready) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd wait{fd, ready, 0};
  int polled;
  while ((polled = poll(&wait, 1, -1)) < 0 && errno == EINTR) {
  }
  return polled > 0;
}

bool IsSpace(char ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// Takes into `into` what the input has ready, at least one byte and at most room, waiting only
// when it has nothing ready (a read returns what a pipe or a terminal holds); 0 at the end. So a
// pipe that its writer keeps open is never waited on for more than the program asks for.
std::size_t Pull(char* into, std::size_t room) {
  if (ended) return 0;
  ssize_t got;
  while ((got = read(fin, into, room)) < 0 && Retry(fin, POLLIN)) {
  }
  if (got < 0) FailRead();
  ended = got == 0;
  return static_cast<std::size_t>(got);
}

// Reads from a pipe take up to PIPE_PULL bytes, once its buffer is grown to hold that many; a
// buffer that cannot grow (the user's share of pipe memory is spent) only means shorter reads.
void SizePulls() {
  struct stat input;
  if (fstat(fin, &input) != 0 || !S_ISFIFO(input.st_mode)) return;
  pull = PIPE_PULL;
#ifdef F_SETPIPE_SZ
  if (fcntl(fin, F_GETPIPE_SZ) < static_cast<int>(PIPE_PULL))
    fcntl(fin, F_SETPIPE_SZ, static_cast<int>(PIPE_PULL));
#endif
}

// Fills the first chunk; a byte-order mark at the very start is skipped and takes no column.
void FillFirst() {
  started = true;
  SizePulls();
  std::size_t got = 0, more;
  while (got < 3 && std::memcmp(chunk, MARK, got) == 0 && (more = Pull(chunk + got, pull - got)))
    got += more;
  at = chunk;
  end = chunk + got;
  chunk[got] = '\0';
  if (got >= 3 && std::memcmp(chunk, MARK, 3) == 0) {
    at += 3;
    lineStart = 3;
  }
}

// Moves on to the next chunk, after counting the lines of the one it drops; false at the end.
// The input is first pulled here, when the program first asks for an integer.
bool Refill() {
  if (!started) {
    FillFirst();
    return end != chunk;
  }
  std::string_view dropped(chunk, end - chunk);
  std::size_t lastFeed = dropped.rfind('\n');
  if (lastFeed != dropped.npos) {
    lines += Feeds(chunk, end);
    lineStart = base + lastFeed + 1;
  }
  base += end - chunk;
  std::size_t got = Pull(chunk, pull);
  at = chunk;
  end = chunk + got;
  chunk[got] = '\0';
  return got > 0;
}

// ---- tokens ----

constexpr std::uint64_t POWERS[WIDE + 1] = {1,      10,      100,      1000,     10000,
                                            100000, 1000000, 10000000, 100000000};

// The WIDE bytes at p as one word, the first in its lowest byte; the room after chunk allows
// this wherever p is in chunk.
std::uint64_t Word(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, WIDE);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The high bit of the first byte of word that can end a token: one below '!' (whitespace, the NUL
// after what chunk holds, any control byte) or above 0xA0, which no integer holds either. No
// byte before it borrows, so the first is exact; bits after it may be set too.
std::uint64_t Ends(std::uint64_t word) {
  return (word - 0x2121212121212121) & 0x8080808080808080;
}

// The digits' values in a token's word, a byte each; a sign's byte, when sign, is a leading 0.
std::uint64_t ByteValues(std::uint64_t word, bool sign) {
  return (word ^ 0x3030303030303030) & ~(std::uint64_t{sign} * 0xFF);
}

// Whether every byte of values is below 10. A byte that carries into the next is above 0x89 and
// sets its own high bit, so carries never hide one.
bool AllDigits(std::uint64_t values) {
  return (((values + 0x7676767676767676) | values) & 0x8080808080808080) == 0;
}

// The value of the digits in values, the last in its top byte and leading zeros below the first.
// Neighbouring groups of digits are combined, 2, 4, then 8 a group; no group carries into the next.
std::uint64_t Combine(std::uint64_t values) {
  values = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FF;
  values = (values * 100 + (values >> 16)) & 0x0000FFFF0000FFFF;
  return (values * 10000 + (values >> 32)) & 0xFFFFFFFF;
}

// The one rule of both ways of taking a token: an optional sign, then digits whose value is a
// 32-bit integer.
bool IsSign(char ch) {
  return ch == '+' || ch == '-';
}
bool InRange(std::uint64_t magnitude, bool negative) {
  return magnitude <= (negative ? 1ull << 31 : (1ull << 31) - 1);
}

// Moves at to the next token, pulling chunks as needed; fails at the end of the input.
void SkipSpace(const Expected& expected) {
  while (true) {
    while (at != end && IsSpace(*at)) ++at;
    if (at != end) return;
    if (!Refill()) FailAtEnd(expected);
  }
}

// A token taken a byte at a time: its value saturates.
struct Token {
  std::uint64_t length = 0;
  std::uint64_t magnitude = 0;  // at most SATURATED, so it never leaves 64 bits
  bool negative = false, digits = false, numeric = true;

  void Take(char ch) {
    if (length++ == 0 && IsSign(ch)) {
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
  bool Settled() const { return length > SHOWN && (!numeric || !InRange(magnitude, negative)); }
};

// What a message shows of a token: its first SHOWN bytes. Kept apart from the Token, so that
// storing a byte here leaves the token's counts in registers: a byte stored into the same object
// might change them, so they went through memory at every byte.
struct Shown {
  char bytes[SHOWN];

  void Keep(std::uint64_t place, char ch) {
    if (place < SHOWN) bytes[place] = ch;
  }

  // The token of length bytes as a message shows it: cut after SHOWN bytes, unprintable bytes
  // escaped.
  std::string Text(std::uint64_t length) const {
    std::string text;
    for (std::size_t i = 0; i < std::min<std::uint64_t>(length, SHOWN); ++i) {
      unsigned char ch = bytes[i];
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
  Shown shown;
  const char* p = at;  // at, kept in a register but where a chunk is pulled
  while (!token.Settled()) {
    if (p == end) {
      at = p;
      const bool pulled = Refill();
      p = at;
      if (!pulled) break;
    }
    if (IsSpace(*p)) break;
    shown.Keep(token.length, *p);
    token.Take(*p++);
  }
  at = p;
  if (!token.numeric || !token.digits) {
    std::string name =
        expected.asToken != nullptr ? expected.asToken : Named(expected) + " (an integer)";
    FailAtToken("expected " + name + ", found \"" + shown.Text(token.length) + "\"");
  }
  if (!InRange(token.magnitude, token.negative))
    FailAtToken(shown.Text(token.length) + " is out of range -2147483648..2147483647");
  auto magnitude = static_cast<std::int64_t>(token.magnitude);
  return static_cast<std::int32_t>(token.negative ? -magnitude : magnitude);
}

// Writes all of text to fd, going on after a short write or a signal; false, with errno, if a
// write fails.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && !Retry(fd, POLLOUT)) return false;
    if (put > 0) text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// What the program says when memory runs out, made ready before it does: building the message
// then could fail too, and so could throwing an exception.
char outOfMemory[256];
std::size_t outOfMemoryLength = 0;

// The signals whose default ends a run, but for SIGPIPE (no pipe has a result to take back) and
// those of faults: one that arrives once the result file may hold any of the result empties it
// first, through a descriptor of it, and then ends the run as it would have, so that the status
// still names it; a run that a signal ends leaves no result, whole or part.
constexpr std::array ENDING = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2};
volatile sig_atomic_t resultFile = -1;  // the descriptor the handler empties, or -1: none

void EmptyThenEnd(int signal) {
  const int saved = errno;
  if (resultFile >= 0) {
    [[maybe_unused]] const int emptied = ftruncate(resultFile, 0);
  }
  std::signal(signal, SIG_DFL);  // async-signal-safe, as is all here
  raise(signal);
  errno = saved;
}

// From now on the signals of ENDING run EmptyThenEnd; one that the program was started with
// ignored stays ignored.
void EmptyOnSignals() {
  for (int signal : ENDING) {
    struct sigaction now;
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    now.sa_handler = EmptyThenEnd;
    now.sa_flags = SA_RESTART;
    sigemptyset(&now.sa_mask);
    sigaction(signal, &now, nullptr);
  }
}

// open(2), made again when a signal interrupts it (a named pipe can wait for its other end).
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  while ((fd = open(path, flags, mode)) < 0 && errno == EINTR) {
  }
  return fd;
}

// Empties the output, which is open, unless it is the input itself (a symbolic or hard link to
// it): emptying that would destroy the data before it is read; or unless another run holds it
// (an advisory lock, which this run then holds to its end): emptying that would take a result
// from under it, one that it may already have reported whole.
void EmptyOutput(const char* input, const char* output) {
  struct stat in, out;
  if (fstat(fout, &out) != 0)
    Fail(std::string("cannot create ") + output + ": " + std::strerror(errno));
  if (input != nullptr && fin >= 0 && fstat(fin, &in) == 0 && in.st_dev == out.st_dev &&
      in.st_ino == out.st_ino)
    Fail(std::string("cannot write ") + output + ": it is the same file as " + input);
  if (!S_ISREG(out.st_mode)) return;
  int locked;
  while ((locked = flock(fout, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0 && errno == EWOULDBLOCK)
    Fail(std::string("cannot write ") + output + ": another run is writing it");
  if (ftruncate(fout, 0) != 0)
    Fail(std::string("cannot create ") + output + ": " + std::strerror(errno));
}

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the program
// opens later takes one of their numbers, and no message or result goes into another file.
void OpenStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) outputClosed = true;
    if (open("/dev/null", O_RDWR) != fd) std::exit(EXIT_FAILURE);  // nowhere to say why
  }
}

// magnitude, below 2^32, negated when negative, modulo 2^32: without a branch, as signs mix.
std::int32_t Signed(std::uint64_t magnitude, bool negative) {
  const std::uint64_t negativeMask = 0 - std::uint64_t{negative};
  return static_cast<std::int32_t>((magnitude ^ negativeMask) - negativeMask);
}

// What starts at `at` where no digit follows: whitespace, the end of chunk or of the input, a
// byte that cannot start an integer, or a sign alone.
[[gnu::noinline]] std::int32_t ReadShortToken(const Expected& expected) {
  if (at != end && !IsSpace(*at)) return ReadLongToken(expected);
  SkipSpace(expected);
  return ReadInt(expected);
}

// The token at `at` that fills the word there: one of WIDE to 2 * WIDE - 1 bytes wholly in chunk,
// as large costs are, taken from two words; any other goes the long way.
[[gnu::noinline]] std::int32_t ReadWideToken(const Expected& expected, std::uint64_t word) {
  const char* p = at;
  const std::uint64_t next = Word(p + WIDE), ends = Ends(next);
  if (ends == 0) return ReadLongToken(expected);
  const std::size_t more = static_cast<std::size_t>(std::countr_zero(ends)) / 8;
  const bool negative = *p == '-';
  const std::uint64_t high = ByteValues(word, IsSign(*p));
  const std::uint64_t low = more == 0 ? 0 : ByteValues(next, false) << 8 * (WIDE - more);
  if (!AllDigits(high) || !AllDigits(low) || !IsSpace(p[WIDE + more]))
    return ReadLongToken(expected);
  const std::uint64_t magnitude = Combine(high) * POWERS[more] + Combine(low);  // below 10^15
  if (!InRange(magnitude, negative)) return ReadLongToken(expected);
  at = p + WIDE + more + 1;
  return Signed(magnitude, negative);
}

}  // namespace

void Fail(const std::string& what) {
  WriteAll(STDERR_FILENO, std::string(program) + ": " + what + "\n");  // whole, in one write
  std::exit(EXIT_FAILURE);
}

void OnOutOfMemory(const char* what) {
  const int length = std::snprintf(outOfMemory, sizeof outOfMemory, "%s: %s\n", program, what);
  outOfMemoryLength =
      std::min(static_cast<std::size_t>(std::max(length, 0)), sizeof outOfMemory - 1);
  std::set_new_handler(OutOfMemory);
}

void OutOfMemory() {
  WriteAll(STDERR_FILENO, std::string_view(outOfMemory, outOfMemoryLength));
  std::_Exit(EXIT_FAILURE);
}

void FailAtToken(const std::string& what) {
  Fail(PlaceText(PlaceAt(tokenStart)) + what);
}

void OpenFiles(const char* name, const char* input, const char* output) {
  program = name;
  inputName = input != nullptr ? input : "standard input";
  outputName = output;
  OpenStandardDescriptors();
  // A write past a file size limit then fails with EFBIG, which the program reports, where the
  // signal's default would end it silently with part of the result written.
  std::signal(SIGXFSZ, SIG_IGN);
  int openError = 0, createError = 0;
  if (input != nullptr && (fin = OpenRetrying(input, O_RDONLY | O_CLOEXEC)) < 0) openError = errno;
  if (output != nullptr && (fout = OpenRetrying(output, O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) < 0)
    createError = errno;
  if (fout >= 0) EmptyOutput(input, output);
  if (fin < 0) Fail(std::string("cannot open ") + input + ": " + std::strerror(openError));
  if (output != nullptr && fout < 0)
    Fail(std::string("cannot create ") + output + ": " + std::strerror(createError));
}

std::int32_t ReadInt(const Expected& expected) {
  tokenStart = base + (at - chunk);
  // The common token, a plain integer of at most WIDE - 1 bytes wholly in chunk and a whitespace
  // byte after it, is taken here from one word. Its end is found first, from the word alone, so
  // that the next token's place waits on nothing else; its bytes are checked beside. The NUL
  // after what chunk holds ends a token and is no whitespace, so a token cut by the chunk's end
  // goes the long way, as does anything else, well formed or not, that is not a plain integer.
  const char* p = at;
  const std::uint64_t word = Word(p);
  const std::uint64_t ends = Ends(word);
  if (ends == 0) return ReadWideToken(expected, word);
  const std::size_t length = static_cast<std::size_t>(std::countr_zero(ends)) / 8;
  const bool sign = IsSign(*p), negative = *p == '-';
  if (length <= std::size_t{sign}) return ReadShortToken(expected);
  const std::uint64_t values = ByteValues(word, sign) << 8 * (WIDE - length);
  if (!AllDigits(values) || !IsSpace(p[length])) return ReadLongToken(expected);
  at = p + length + 1;                       // past the whitespace after it too
  return Signed(Combine(values), negative);  // at most 7 digits: in range
}

// ---- many tokens at once ----

#if defined(__x86_64__)

// ReadPlain finds the whitespace and the signs of a window of bytes at once, and converts plain
// integers two at a time: each pair's digits are moved into the two halves of a vector, ending
// at the top of each, and summed with their weights in three steps (2, 4, then 8 digits a
// group). That needs SSSE3's byte shuffle and byte multiply, so it is built for SSSE3 and used
// where the machine has it, as every x86-64 made since about 2011 does.
#define PLAIN_TARGET [[gnu::target("ssse3"), gnu::always_inline]] inline

// The whitespace among the WINDOW bytes at p, a bit a byte: bit i for p[i]; and so the signs,
// and the minus signs among them.
struct Classes {
  std::uint64_t spaces, signs, minus;
};
PLAIN_TARGET Classes Classify(const char* p) {
  Classes classes{0, 0, 0};
  for (std::size_t i = 0; i < WINDOW; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // ' ', or '\t'..'\r': 9..13, which less 9 are the bytes that 4 does not exceed
    const __m128i control = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
    const __m128i space =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                     _mm_cmpeq_epi8(_mm_min_epu8(control, _mm_set1_epi8(4)), control));
    const __m128i minus = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'));
    const __m128i sign = _mm_or_si128(minus, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')));
    classes.spaces |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(space))} << i;
    classes.signs |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(sign))} << i;
    classes.minus |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(minus))} << i;
  }
  return classes;
}

// For each length 1..WIDE, the shuffle that moves that many digits from the start of a vector's
// half to its top, zeros below them: into the low half from the low half, and into the high half
// from the high half.
struct Shuffles {
  std::uint64_t low[WIDE + 1], high[WIDE + 1];
};
constexpr Shuffles SHUFFLES = [] {
  Shuffles shuffles{};
  for (std::size_t length = 1; length <= WIDE; ++length)
    for (std::size_t i = 0; i < WIDE; ++i) {
      const bool digit = i >= WIDE - length;  // 0x80 zeroes a byte
      const std::uint64_t from = digit ? i - (WIDE - length) : 0x80;
      shuffles.low[length] |= from << 8 * i;
      shuffles.high[length] |= (digit ? from + WIDE : 0x80) << 8 * i;
    }
  return shuffles;
}();

PLAIN_TARGET __m128i Half(const void* p) {
  return _mm_loadl_epi64(static_cast<const __m128i*>(p));
}

// The values of the digits at a, aLength of them, and at b, in the low and high 32 bits; false
// where a byte among them is not a digit.
PLAIN_TARGET bool TwoValues(const char* a, std::size_t aLength, const char* b, std::size_t bLength,
                            std::uint64_t& both) {
  const __m128i bytes = _mm_xor_si128(_mm_unpacklo_epi64(Half(a), Half(b)), _mm_set1_epi8('0'));
  const __m128i digits = _mm_shuffle_epi8(
      bytes, _mm_unpacklo_epi64(Half(&SHUFFLES.low[aLength]), Half(&SHUFFLES.high[bLength])));
  const __m128i above9 = _mm_subs_epu8(digits, _mm_set1_epi8(9));
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(above9, _mm_setzero_si128())) != 0xFFFF) return false;
  const __m128i pairs = _mm_maddubs_epi16(digits, _mm_set1_epi16(1 << 8 | 10));
  const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(1 << 16 | 100));
  const __m128i eights =
      _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(1 << 16 | 10000));
  both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
  return true;
}

// ReadPlain where the machine has SSSE3. A window starts at a token, or past whitespace; the
// tokens that end in it are taken two at a time, and a last one alone only where it starts the
// window or is the last wanted: otherwise it is left for the next window, which starts there.
[[gnu::target("ssse3")]] std::size_t ReadPlainWide(std::int32_t* values, std::size_t most) {
  const char* p = at;
  const char* resume = p;  // past the whitespace after the last token taken
  std::size_t taken = 0;
  while (true) {
    const Classes classes = Classify(p);
    const std::uint64_t spaces = classes.spaces, signs = classes.signs, minus = classes.minus;
    // bit i: a token starts at p[i]; the whitespace after one is p[i]
    std::uint64_t starts = ~spaces & (spaces << 1 | 1), ends = spaces & ~(spaces << 1 | 1);
    // The token that starts and ends at the lowest bits of these masks: where it starts, whether
    // a sign starts it and a minus, its digits after the sign, how many, and where the
    // whitespace after it is. Its sign comes from the masks, not from its first byte: a load
    // that each token's length would wait on.
    struct Token {
      const char* start;
      const char* after;
      bool sign, negative;
      const char* digits() const { return start + sign; }
      std::size_t length() const { return static_cast<std::size_t>(after - digits()); }
    };
    auto token = [p, signs, minus](std::uint64_t startsAt, std::uint64_t endsAt) {
      const int first = std::countr_zero(startsAt);
      return Token{p + first, p + std::countr_zero(endsAt), ((signs >> first) & 1) != 0,
                   ((minus >> first) & 1) != 0};
    };
    // Takes the next token, which ends in the window: 1 to 2 WIDE digits after a sign, if
    // any, whose value is a 32-bit integer. Leaves at at it where it is not such a token.
    auto takeOne = [&]() __attribute__((target("ssse3"), always_inline)) {
      const Token next = token(starts, ends);
      const char* digits = next.digits();
      const std::size_t length = next.length();
      const bool negative = next.negative;
      starts &= starts - 1;
      ends &= ends - 1;
      std::uint64_t both, magnitude = SATURATED;
      if (length - 1 < WIDE) {
        if (TwoValues(digits, length, digits, length, both)) magnitude = both & 0xFFFFFFFF;
      } else if (length - 1 < 2 * WIDE) {  // the digits before the last WIDE, and those
        if (TwoValues(digits, length - WIDE, digits + length - WIDE, WIDE, both))
          magnitude = (both & 0xFFFFFFFF) * POWERS[WIDE] + (both >> 32);
      }
      if (!InRange(magnitude, negative)) {
        at = next.start;
        return false;
      }
      values[taken++] = Signed(magnitude, negative);
      resume = next.after + 1;
      return true;
    };
    // Takes the next two tokens, which end in the window, at once where both have at most
    // WIDE digits, and otherwise one after the other.
    auto takeTwo = [&]() __attribute__((target("ssse3"), always_inline)) {
      const std::uint64_t secondStarts = starts & (starts - 1), secondEnds = ends & (ends - 1);
      const Token first = token(starts, ends), second = token(secondStarts, secondEnds);
      std::uint64_t both;
      if (first.length() - 1 >= WIDE || second.length() - 1 >= WIDE ||
          !TwoValues(first.digits(), first.length(), second.digits(), second.length(), both))
        return takeOne() && takeOne();
      values[taken++] = Signed(both & 0xFFFFFFFF, first.negative);
      values[taken++] = Signed(both >> 32, second.negative);
      starts = secondStarts & (secondStarts - 1);
      ends = secondEnds & (secondEnds - 1);
      resume = second.after + 1;
      return true;
    };
    while ((ends & (ends - 1)) != 0 && most - taken >= 2)
      if (!takeTwo()) return taken;
    if (ends != 0 && taken < most) {
      if (std::countr_zero(starts) != 0 && most - taken >= 2) {
        p += std::countr_zero(starts);  // with the one after it, in the next window
        continue;
      }
      if (!takeOne()) return taken;
    }
    if (taken == most) {
      at = resume;
      return taken;
    }
    if (starts == 0) {
      p += WINDOW;  // whitespace to the window's end
    } else if ((starts & 1) == 0) {
      p += std::countr_zero(starts);
    } else {
      at = p;  // a token that starts the window and does not end in it
      return taken;
    }
  }
}

// Where the machine has AVX-512's byte permutes and compresses, a window's tokens are converted
// eight at a time: the places where they start and end are compressed into bytes, each token's
// last 8 digits are permuted into a 64-bit lane of their own, ending at its top, and the lanes
// are summed with their weights as above; where a token has 9 to 16 digits, the 8 before them
// too. The call stops at any other token, as above.
#if defined(__GNUC__) && !defined(__clang__)
// GCC's own AVX-512 intrinsics pass a vector left undefined on purpose where no mask is given
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

constexpr std::size_t LANES = 8;  // tokens converted at once, each in 8 bytes

// Byte 8k + j of the lanes: k, the token's lane, and j - 8, where the byte is from the token's
// end; and byte i of a window, i.
struct LaneBytes {
  char lane[WINDOW], fromEnd[WINDOW], iota[WINDOW];
};
constexpr LaneBytes LANE_BYTES = [] {
  LaneBytes bytes{};
  for (std::size_t i = 0; i < WINDOW; ++i) {
    bytes.lane[i] = static_cast<char>(i / LANES);
    bytes.fromEnd[i] = static_cast<char>(static_cast<int>(i % LANES) - static_cast<int>(LANES));
    bytes.iota[i] = static_cast<char>(i);
  }
  return bytes;
}();

// The digits' values, a byte each, that end before after (the window's byte of each lane) and
// start at first or later, each lane's last at its top and zeros before its first; and the
// lanes in which every such byte is a digit.
struct Lanes {
  __m512i digits;
  __mmask8 allDigits;
};
WIDEST_INLINE Lanes LaneDigits(__m512i values, __m512i after, __m512i first) {
  const __m512i from = _mm512_add_epi8(after, _mm512_loadu_si512(LANE_BYTES.fromEnd));
  const __m512i digits =
      _mm512_maskz_permutexvar_epi8(_mm512_cmpge_epi8_mask(from, first), from, values);
  const __m512i above9 = _mm512_subs_epu8(digits, _mm512_set1_epi8(9));
  return {digits, _mm512_testn_epi64_mask(above9, above9)};
}

// Each lane's value, of the 8 digits in it.
WIDEST_INLINE __m512i LaneValues(__m512i digits) {
  const __m512i pairs = _mm512_maddubs_epi16(digits, _mm512_set1_epi16(1 << 8 | 10));
  const __m512i fours = _mm512_madd_epi16(pairs, _mm512_set1_epi32(1 << 16 | 100));
  return _mm512_add_epi64(_mm512_mul_epu32(fours, _mm512_set1_epi64(10000)),
                          _mm512_srli_epi64(fours, 32));
}

// ReadPlain where the machine has them. A window starts at a token, or past whitespace; the
// tokens that end in it are taken, up to 2 LANES of them, and the next window starts past the
// whitespace after the last.
[[WIDEST_TARGET]] std::size_t ReadPlainWidest(std::int32_t* values, std::size_t most) {
  const __m512i lane = _mm512_loadu_si512(LANE_BYTES.lane);
  const __m512i iota = _mm512_loadu_si512(LANE_BYTES.iota);
  const char* p = at;
  std::size_t taken = 0;
  while (taken < most) {
    const __m512i bytes = _mm512_loadu_si512(p);
    const __mmask64 spaces =
        _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(' ')) |
        _mm512_cmple_epu8_mask(_mm512_sub_epi8(bytes, _mm512_set1_epi8('\t')), _mm512_set1_epi8(4));
    const __mmask64 minus = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('-'));
    const __mmask64 signs = minus | _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('+'));
    // bit i: a token starts at p[i], its digits do, the whitespace after one is p[i]
    const std::uint64_t starts = ~spaces & (spaces << 1 | 1), ends = spaces & ~(spaces << 1 | 1);
    const std::uint64_t digitStarts = (starts & ~signs) | (starts & signs) << 1;
    const auto count = static_cast<std::size_t>(std::popcount(ends));
    if (count == 0) {
      if (starts == 0) {
        p += WINDOW;  // whitespace to the window's end
        continue;
      }
      if ((starts & 1) != 0) break;  // a token that starts the window and does not end in it
      p += std::countr_zero(starts);
      continue;
    }
    const std::size_t want = std::min({count, most - taken, 2 * LANES});
    // byte k: where token k's digits start, and the whitespace after it
    const __m512i first = _mm512_maskz_compress_epi8(digitStarts, iota);
    const __m512i after = _mm512_maskz_compress_epi8(ends, iota);
    const __m512i digitValues = _mm512_sub_epi8(bytes, _mm512_set1_epi8('0'));
    const std::uint64_t negative = _pext_u64(minus, starts);
    // bit k: token k has 1 to 8 digits, 1 to 16
    const __m512i lengthLess1 = _mm512_sub_epi8(_mm512_sub_epi8(after, first), _mm512_set1_epi8(1));
    const std::uint64_t eight = _mm512_cmplt_epu8_mask(lengthLess1, _mm512_set1_epi8(LANES));
    const std::uint64_t sixteen = _mm512_cmplt_epu8_mask(lengthLess1, _mm512_set1_epi8(2 * LANES));
    for (std::size_t group = 0; group < want; group += LANES) {
      const std::size_t n = std::min(LANES, want - group);
      const unsigned wanted = (1u << n) - 1;
      const __m512i tokenLane = _mm512_add_epi8(lane, _mm512_set1_epi8(static_cast<char>(group)));
      const __m512i laneAfter = _mm512_permutexvar_epi8(tokenLane, after);
      const __m512i laneFirst = _mm512_permutexvar_epi8(tokenLane, first);
      const Lanes low = LaneDigits(digitValues, laneAfter, laneFirst);
      __m512i magnitudes = LaneValues(low.digits);
      const auto negatives = static_cast<__mmask8>(negative >> group);
      unsigned plain = low.allDigits & (eight >> group);
      if (((sixteen & ~eight) >> group & wanted) != 0) {  // tokens of 9 to 16 digits
        const Lanes high =
            LaneDigits(digitValues, _mm512_sub_epi8(laneAfter, _mm512_set1_epi8(LANES)), laneFirst);
        magnitudes = _mm512_add_epi64(
            _mm512_mul_epu32(LaneValues(high.digits), _mm512_set1_epi64(100000000)), magnitudes);
        const __m512i limit =
            _mm512_mask_add_epi64(_mm512_set1_epi64(INT32_MAX), negatives,
                                  _mm512_set1_epi64(INT32_MAX), _mm512_set1_epi64(1));
        plain = low.allDigits & high.allDigits & (sixteen >> group) &
                _mm512_cmple_epu64_mask(magnitudes, limit);
      }
      const __m256i narrow = _mm512_cvtepi64_epi32(magnitudes);
      _mm256_mask_storeu_epi32(
          values + taken, static_cast<__mmask8>(wanted),
          _mm256_mask_sub_epi32(narrow, negatives, _mm256_setzero_si256(), narrow));
      if ((~plain & wanted) != 0) {  // a token that is no plain integer: the call stops at it
        const auto k = static_cast<std::size_t>(std::countr_zero(~plain & wanted));
        at = p + std::countr_zero(_pdep_u64(std::uint64_t{1} << (group + k), starts));
        return taken + k;
      }
      taken += n;
    }
    p += std::countr_zero(_pdep_u64(std::uint64_t{1} << (want - 1), ends)) + 1;
  }
  at = p;
  return taken;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif

// Whether value is in range, unsigned arithmetic making the two comparisons one.
bool InField(std::int32_t value, const Range& range) {
  return static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(range.low) <=
         static_cast<std::uint32_t>(range.high) - static_cast<std::uint32_t>(range.low);
}

// Moves at past count tokens from from, each of them whole in chunk.
[[gnu::cold]] void SkipTokens(const char* from, std::size_t count) {
  at = from;
  for (; count > 0; --count) {
    while (IsSpace(*at)) ++at;
    while (!IsSpace(*at)) ++at;
  }
}

// After a call that stops short having taken fewer than FEW, the calls after it take nothing at
// once: 1 of them, then 3, 7 and so on up to IDLE while the calls between go on so. So an input
// whose tokens are all, or every other one, too long for a window costs a call a token, not a
// window a token; a call stops short otherwise only at the end of a chunk.
constexpr std::size_t FEW = 8, IDLE = 64;
std::size_t idleCalls = 0, lastWait = 0;  // the calls still to wait, and how many the last wait was

// The values are checked against their fields' ranges once all are converted, a field at a
// time, without a branch: a branch on each value in the conversion's loop slowed it by a fifth,
// and so did a check that went through the fields in turn. Where one is outside its range, the
// values stop before the first such, and at goes back to it.
std::size_t ReadPlain(std::int32_t* values, std::size_t most, std::span<const Range> fields,
                      std::size_t first) {
  std::size_t taken = 0;
  const char* from = at;
#if defined(PLAIN_TARGET)
  if (!Wide()) return 0;
  if (idleCalls > 0) {
    --idleCalls;
    return 0;
  }
  taken = Widest() ? ReadPlainWidest(values, most) : ReadPlainWide(values, most);
  if (taken < std::min(most, FEW))
    idleCalls = lastWait = std::min(2 * lastWait + 1, IDLE);
  else
    lastWait = 0;
#else
  (void)most;
#endif
  const std::size_t period = fields.size();
  auto after = [period](std::size_t field) { return field + 1 == period ? 0 : field + 1; };
  bool outside = false;
  for (std::size_t k = 0, field = first; k < std::min(period, taken); ++k, field = after(field)) {
    const Range& range = fields[field];
    if (range.low == INT32_MIN && range.high == INT32_MAX) continue;
    for (std::size_t j = k; j < taken; j += period) outside |= !InField(values[j], range);
  }
  if (outside) [[unlikely]] {
    std::size_t k = 0;
    for (std::size_t field = first; InField(values[k], fields[field]); field = after(field)) ++k;
    SkipTokens(from, k);
    return k;
  }
  return taken;
}

void FailOutside(const Expected& expected, std::int32_t value, std::int32_t low,
                 std::int32_t high) {
  const std::string range = std::to_string(low) + ".." + std::to_string(high);
  if (expected.asValue != nullptr)
    FailAtToken(std::string(expected.asValue) + " " + std::to_string(value) + " is outside " +
                range);
  const std::string is = Named(expected) + " is " + std::to_string(value);
  if (low == 0 && high == INT32_MAX) FailAtToken(is + "; it may not be negative");
  FailAtToken(is + "; it must be " + range);
}

void WriteOutput(std::string_view text) {
  if (outputName == nullptr) {
    if (!outputClosed && WriteAll(STDOUT_FILENO, text)) return;
    Fail(std::string("cannot write standard output: ") +
         std::strerror(outputClosed ? EBADF : errno));
  }
  // A duplicate keeps the file at hand after close, which may report a failed write too. It is
  // taken before the write, so that nothing after a whole write fails for want of a descriptor;
  // where the limit on open files leaves no room for one, close alone must do.
  const int kept = dup(fout);
  resultFile = fout;
  EmptyOnSignals();
  const bool whole = WriteAll(fout, text);
  if (kept >= 0) resultFile = kept;  // kept open to the end, for the handler (and the lock)
  if (whole && kept < 0) {
    resultFile = -1;  // the whole result is in the file, which a signal now leaves as it is
    if (close(fout) == 0) return;
    Fail(std::string("cannot write ") + outputName + ": " + std::strerror(errno) +
         "; the file may keep part of the result");
  }
  if (whole && kept >= 0 && close(fout) == 0) return;
  std::string error = std::strerror(errno);
  // Emptied through the descriptor that wrote it: the name may meanwhile mean another file. A
  // device or a pipe has nothing to empty, nor has a file that holds no byte yet.
  const int written = kept >= 0 ? kept : fout;
  struct stat file;
  if (fstat(written, &file) != 0)
    error += std::string("; the file may keep part of the result: ") + std::strerror(errno);
  else if (S_ISREG(file.st_mode) && file.st_size > 0 && ftruncate(written, 0) != 0)
    error += std::string("; the file keeps part of the result: ") + std::strerror(errno);
  Fail(std::string("cannot write ") + outputName + ": " + error);
}
