/*
 * Cuts the runs into words, spaces and newlines, wraps those pieces into lines, then turns the
 * lines into positioned runs inside the box. Pieces are measured once at scale 1, so a retry at a
 * smaller size just multiplies their widths and wraps again, which may let more words onto a line.
 * Lines hold piece indices and pieces hold offsets into the runs, so the stages of one layout must
 * share the same unchanged lists. The result owns copies of its text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace eng {

namespace {

enum class PieceKind { Word, Space, Newline };

// A stretch of one run that is all word, all spaces, or one newline; widths at scale 1.
struct Piece {
    std::size_t run;
    std::size_t begin, end;
    PieceKind kind;
    float width;
};

const Font& faceOf(const TextRun& run) { return run.bold ? Font::bold() : Font::regular(); }

std::vector<Piece> split(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        std::size_t at = 0;
        while (at < t.size()) {
            const char c = t[at];
            // Just a space or '\n' separates words; a tab stays inside its word. A newline is a
            // piece of its own, so "a\n\nb" gives an empty line between the two.
            const PieceKind kind = c == '\n' ? PieceKind::Newline : c == ' ' ? PieceKind::Space : PieceKind::Word;
            std::size_t end = at + 1;
            if (kind == PieceKind::Word) {
                while (end < t.size() && t[end] != ' ' && t[end] != '\n') ++end;
            } else if (kind == PieceKind::Space) {
                while (end < t.size() && t[end] == ' ') ++end;
            }
            const float w =
                kind == PieceKind::Newline ? 0.0f : faceOf(runs[r]).width({t.data() + at, end - at}, runs[r].size);
            pieces.push_back({r, at, end, kind, w});
            at = end;
        }
    }
    return pieces;
}

struct Wrapped {
    std::vector<std::vector<std::size_t>> lines;  // piece indices
    float widest = 0.0f;
};

// Greedy wrapping at `scale`: a word goes to a new line when it would pass the box's width.
Wrapped wrap(const std::vector<Piece>& pieces, float scale, float boxWidth) {
    Wrapped out;
    out.lines.emplace_back();
    float width = 0.0f;
    std::size_t i = 0;
    while (i < pieces.size()) {
        if (pieces[i].kind == PieceKind::Newline) {
            out.lines.emplace_back();
            width = 0.0f;
            ++i;
            continue;
        }
        // One word: a space (if any) and the word pieces glued to it across runs.
        std::size_t j = i;
        // A word ends at a space or newline, not at the end of its run: "Le" in bold followed by
        // "vel" in regular is two pieces but wraps as one.
        float spaceW = 0.0f, wordW = 0.0f;
        if (pieces[j].kind == PieceKind::Space) spaceW = pieces[j++].width * scale;
        while (j < pieces.size() && pieces[j].kind == PieceKind::Word) wordW += pieces[j++].width * scale;
        auto& line = out.lines.back();
        const bool lead = pieces[i].kind == PieceKind::Space;
        // With a box of 100 and a line of 60, a space of 5 and a word of 40 make 105, so the word
        // opens a new line. An empty line takes a word however wide, since a further break would
        // gain nothing; the 0.01 absorbs rounding.
        if (!line.empty() && wordW > 0.0f && width + spaceW + wordW > boxWidth + 0.01f) {
            out.lines.emplace_back();
            width = 0.0f;
            if (lead) ++i;  // the space at a break is dropped
        }
        for (std::size_t k = i; k < j; ++k) out.lines.back().push_back(k);
        // After a break `i` is already past the dropped space, so the kind is tested again and the
        // new line starts at the word's width alone.
        width += (lead && i < j && pieces[i].kind == PieceKind::Space ? spaceW : 0.0f) + wordW;
        if (wordW > 0.0f) out.widest = std::max(out.widest, width);  // spaces ending a line take no room
        i = j;
    }
    return out;
}

TextBlock place(const std::vector<TextRun>& runs, const std::vector<Piece>& pieces, const Wrapped& wrapped, float scale,
                glm::vec2 box, TextAlignment alignment) {
    TextBlock block;
    block.scale = scale;
    block.smallestPx = INFINITY;
    const int index = std::clamp(static_cast<int>(alignment), 0, 8);
    // The enum runs row by row in threes: LowerCenter is 7, giving column 1 and row 2.
    const int column = index % 3, row = index / 3;
    float top = 0.0f;
    for (const auto& indices : wrapped.lines) {
        TextLine line;
        float lineH = 0.0f, x = 0.0f, ink = 0.0f;  // ink: to the end of the last word
        for (const std::size_t k : indices) {
            const Piece& p = pieces[k];
            const TextRun& run = runs[p.run];
            const float px = run.size * scale;
            lineH = std::max(lineH, px);
            if (!line.runs.empty() && line.runs.back().color == run.color && line.runs.back().px == px &&
                line.runs.back().bold == run.bold) {
                line.runs.back().text.append(run.text, p.begin, p.end - p.begin);
            } else {
                line.runs.push_back({run.text.substr(p.begin, p.end - p.begin), x, px, run.color, run.bold});
            }
            block.smallestPx = std::min(block.smallestPx, px);
            x += p.width * scale;
            if (p.kind != PieceKind::Space) ink = x;
        }
        // A blank line has no run to take its height from and borrows the first run's, so it still
        // takes up room.
        if (indices.empty()) lineH = runs.empty() ? 0.0f : runs.front().size * scale;
        // Spaces that end a line (a typed text that stops after one) neither spill nor shift it.
        line.width = ink;
        line.height = lineH;
        line.top = top;
        top += lineH;
        block.size.x = std::max(block.size.x, ink);
        block.lines.push_back(std::move(line));
    }
    block.size.y = top;
    const float dy = row == 0 ? 0.0f : row == 1 ? (box.y - top) * 0.5f : box.y - top;
    for (TextLine& line : block.lines) {
        const float dx = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        line.top += dy;
        for (LaidRun& r : line.runs) r.x += dx;
    }
    if (!std::isfinite(block.smallestPx)) block.smallestPx = 0.0f;
    block.fits = block.size.x <= box.x + 0.5f && block.size.y <= box.y + 0.5f;
    return block;
}

}  // namespace

TextBlock layoutText(const std::vector<TextRun>& runs, float scale, glm::vec2 box, TextAlignment alignment,
                     float floorScale) {
    const std::vector<Piece> pieces = split(runs);
    float s = scale;
    const float lowest = scale * std::clamp(floorScale, 0.01f, 1.0f);
    // From scale 2 with a floor of 0.5 the sizes tried are 2, 1.8, 1.62 and so on down to exactly
    // 1: the max lands on `lowest`, which ends the loop even when the block still does not fit.
    for (;;) {
        const Wrapped wrapped = wrap(pieces, s, box.x);
        TextBlock block = place(runs, pieces, wrapped, s, box, alignment);
        if (block.fits || s <= lowest) {
            // `place` stored the absolute scale; the caller gets the shrink alone, so 1.8 of a
            // requested 2 reports 0.9.
            block.scale = s / scale;
            return block;
        }
        s = std::max(s * 0.9f, lowest);
    }
}

}  // namespace eng
