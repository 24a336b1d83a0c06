// The input and output rules that every batch tool shares: whitespace-separated 32-bit decimal
// integers read as a stream, one way to report a failure, and a result file that is either
// written whole or left empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What a message says the program expected: "expected the head of arc 3, found the end of the
// file", and of a token that is not an integer "expected the head of arc 3 (an integer), found
// "x"". index, when not 0, follows what; asToken, when given, replaces the second form's name.
// A value out of its range is "the vertex count is 0; it must be 1..50009", or with asValue
// "vertex 7 is outside 1..4".
struct Expected {
  const char* what;
  std::int32_t index = 0;
  const char* asValue = nullptr;
  const char* asToken = nullptr;
};

// Opens the input, then creates or empties the output, so the output is empty before any input
// is read whatever the input holds; an output that is the input itself, through a symbolic or
// hard link, fails before anything is emptied. An open that a signal interrupts is made again.
// input nullptr reads standard input; output nullptr means the result goes to standard output.
// program starts every message. Any of descriptors 0, 1 and 2 that is closed is first opened on
// /dev/null, and a file size limit made to fail a write (SIGXFSZ ignored) rather than end the
// program. Nothing is read until the first ReadInt.
void OpenFiles(const char* program, const char* input, const char* output);

// From now on, memory that runs out anywhere ends the run with the line "program: what" and
// status 1, at once: the message is made ready here, so it needs no memory then, and the
// output file holds nothing, as it has held since it was opened.
void OnOutOfMemory(const char* what);

// Ends the run as memory that runs out does from then on, for memory taken other than by new.
[[noreturn]] void OutOfMemory();

// The next integer of the input. It fails, with the token's line and column, at the end of the
// input, at a token that is not an integer and at one outside 32 bits. The input is pulled a
// chunk at a time (what one read returns, at most 64 KiB) and a token may be of any length, so
// memory stays the same whatever the input; nothing past the chunk that ends the integer is read.
std::int32_t ReadInt(const Expected& expected);

// Fails at the last integer read, value, for being outside low..high, with "... is V; it must
// be LOW..HIGH", "... is V; it may not be negative" where the range is 0 and up, or
// "ASVALUE V is outside LOW..HIGH".
[[noreturn]] [[gnu::cold]] void FailOutside(const Expected& expected, std::int32_t value,
                                            std::int32_t low, std::int32_t high);

// The next integer, which must be in low..high: else the run fails at it (FailOutside). Inline,
// since a program reads most of its integers through it.
inline std::int32_t ReadInt(const Expected& expected, std::int32_t low, std::int32_t high) {
  const std::int32_t value = ReadInt(expected);
  if (value < low || value > high) [[unlikely]]
    FailOutside(expected, value, low, high);
  return value;
}

// The range of one field of the records that ReadPlain takes.
struct Range {
  std::int32_t low, high;
};

// Takes many of the next integers at once into values, at most most of them, and returns how
// many: those that are plain (an optional sign and 1 to 16 digits), lie wholly in the chunk at
// hand with a whitespace byte after them, and are each in the range of its field, the fields
// taking turns from fields[first]. It stops before the first token it does not take, which the
// next ReadInt then takes, and reports if it is bad or, given the field's range, outside it. It
// may take none: it takes none where the machine lacks the vector instructions it needs, and for
// a while after a call that took none. It pulls nothing, so it reads nothing ReadInt would not.
std::size_t ReadPlain(std::int32_t* values, std::size_t most, std::span<const Range> fields,
                      std::size_t first);

// Fails with a message about the value of the last integer read, at its line and column.
[[noreturn]] void FailAtToken(const std::string& what);

// Writes the line "program: what" on standard error in one write and ends the run with status 1.
[[noreturn]] void Fail(const std::string& what);

// Writes the whole result to the output file and closes it, or to standard output. If that
// fails, the file is emptied again (through the descriptor that wrote it) before the run fails,
// so a failed run never leaves part of a result behind. Standard output that was closed when the
// program started fails too: the result would be lost.
void WriteOutput(std::string_view text);
