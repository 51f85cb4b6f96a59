#pragma once

// Helpers for the generator's tests: a template whose parts are markers, so
// that a document reads back as the sequence of parts and values, and a run
// that answers the questions and keeps the file in memory.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/permit_generator.h"
#include "core/generator/wrap_text.h"
#include "core/text/cp1251.h"
#include "sample_permit.h"

namespace support {

// Part i is "<i>", the stamp "<S>".
inline generator::TemplateParts MarkerParts() {
    generator::TemplateParts parts;
    for (int i = 0; i < generator::kTemplatePartCount; ++i)
        parts.Part[static_cast<std::size_t>(i)] = "<" + std::to_string(i) + ">";
    parts.Stamp = "<S>";
    return parts;
}

// A document of marker parts as "#N" for part N, "#S" for the stamp and the
// texts between them in UTF-8 (empty texts are left out); the closing "}}"
// is a piece of its own.
inline std::vector<std::string> Trace(std::string_view document) {
    const bool closed = document.ends_with("}}");
    if (closed)
        document.remove_suffix(2);
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < document.size()) {
        const std::size_t open = document.find('<', at);
        const std::size_t end = open == std::string_view::npos ? document.size() : open;
        if (end > at)
            pieces.push_back(text::Cp1251ToUtf8(document.substr(at, end - at)));
        if (open == std::string_view::npos)
            break;
        const std::size_t close = document.find('>', open);
        pieces.push_back("#" + std::string(document.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    if (closed)
        pieces.push_back("}}");
    return pieces;
}

// A trace piece that stands for a template part.
inline bool IsPart(std::string_view piece) {
    return piece.size() > 1 && piece[0] == '#' &&
           (piece == "#S" || std::all_of(piece.begin() + 1, piece.end(),
                                         [](char c) { return c >= '0' && c <= '9'; }));
}

// The pieces from the first occurrence of `from` (a part) up to, not
// including, the first `to` after it.
inline std::vector<std::string> Between(const std::vector<std::string> &trace,
                                        std::string_view from, std::string_view to) {
    auto begin = std::find(trace.begin(), trace.end(), from);
    auto end = std::find(begin == trace.end() ? begin : begin + 1, trace.end(), to);
    return {begin, end};
}

// The trace of parts and values: {part, value} pairs, values in UTF-8; an
// empty value leaves nothing between two parts.
inline std::vector<std::string> Seq(std::initializer_list<std::pair<int, std::string>> items) {
    std::vector<std::string> pieces;
    for (const auto &[part, value] : items) {
        pieces.push_back("#" + std::to_string(part));
        if (!value.empty())
            pieces.push_back(value);
    }
    return pieces;
}

// The pieces from part `from` to the end of the trace.
inline std::vector<std::string> From(const std::vector<std::string> &trace, std::string_view from) {
    return {std::find(trace.begin(), trace.end(), from), trace.end()};
}

struct Answers {
    bool Yes = true;
    std::vector<std::string> Messages;   // caption + "|" + text, UTF-8
    std::vector<std::string> Questions;  // caption + "|" + text, UTF-8
    std::vector<std::filesystem::path> Opened;
    std::string Written;
};

inline generator::RunCallbacks CallbacksFor(Answers &answers) {
    generator::RunCallbacks callbacks;
    callbacks.ShowMessage = [&answers](std::string_view caption, std::string_view text) {
        answers.Messages.push_back(text::Cp1251ToUtf8(caption) + "|" + text::Cp1251ToUtf8(text));
    };
    callbacks.AskYesCancel = [&answers](std::string_view caption, std::string_view text) {
        answers.Questions.push_back(text::Cp1251ToUtf8(caption) + "|" + text::Cp1251ToUtf8(text));
        return answers.Yes;
    };
    callbacks.ShellOpen = [&answers](const std::filesystem::path &path) {
        answers.Opened.push_back(path);
    };
    callbacks.WriteFile = [&answers](const std::filesystem::path &, std::string_view bytes) {
        answers.Written = bytes;
        return io::Status();
    };
    return callbacks;
}

// One run with the marker template; the trace of the written document.
inline std::vector<std::string> TraceOf(const generator::RunInput &input) {
    generator::PermitGenerator generator(MarkerParts());
    Answers answers;
    generator.Run(input, CallbacksFor(answers));
    return Trace(answers.Written);
}

inline std::string U8(std::string_view cp1251) {
    return text::Cp1251ToUtf8(cp1251);
}

// The non-empty lines of a text wrapped as the special instructions are.
inline int InstructionLines(const std::string &memo) {
    int count = 0;
    for (const std::string &line : generator::WrapTextByWidth(memo, 92, 113))
        count += line.empty() ? 0 : 1;
    return count;
}

// Words of "ш" and spaces that wrap into exactly `lines` instruction lines
// (at most 19, since the wrapping stops at 20).
inline std::string MemoOfLines(int lines) {
    const std::string word = text::Utf8ToCp1251("шшшшшшшшшшшшшшшш ");
    std::string memo;
    while (InstructionLines(memo + word) <= lines)
        memo += word;
    return memo;
}

}  // namespace support
