#include "card_editor/card/BoxContent.h"

#include "card_editor/card/CardDocument.h"
#include "card_editor/card/CardView.h"
#include "common/platform/WholeCharacters.h"
#include "common/richtext/RichTextBox.h"

#include <vector>

namespace BoxContent {

namespace {

// Lowest-row buttons and the offset from a button number to its lowest-row box.
constexpr int FirstLowButton = 5;
constexpr int LastLowButton = 10;
constexpr int LowRowBoxOffset = 23;
// Largest point size a box accepts; larger sizes from a damaged settings file are refused.
constexpr int LargestFontSize = 1638;

} // namespace

void ApplyStyle(const CardDocument& doc, RichTextBox& box, int style) {
    if (style < 1 || style > StyleCount) {
        return;
    }
    box.setSelFontName(doc.StyleFontName[style]);
    const int size = doc.StyleFontSize[style];
    if (size >= 1 && size <= LargestFontSize) {
        box.setSelFontSize(size);
    }
    box.setSelBold(doc.StyleFontBold[style] != 0);
    box.setSelItalic(doc.StyleFontItalic[style] != 0);
    box.setSelUnderline(doc.StyleFontUnderline[style] != 0);
    box.setSelColor(static_cast<std::uint32_t>(doc.StyleFontColour[style]) & 0xFFFFFFu);
}

namespace {

// Whether text holds part anywhere, by Knuth-Morris-Pratt: linear even for long texts of
// nearly one repeated letter, where a plain search compares almost all of part at every place.
bool holds(QStringView text, QStringView part) {
    // border[i]: the length of the longest proper prefix of part's first i characters that is
    // also their suffix; border[0] is -1, so a mismatch on part's first character moves on.
    std::vector<qsizetype> border(static_cast<std::size_t>(part.size()) + 1);
    border[0] = -1;
    for (qsizetype i = 0, k = -1; i < part.size();) {
        while (k >= 0 && part[k] != part[i]) {
            k = border[static_cast<std::size_t>(k)];
        }
        border[static_cast<std::size_t>(++i)] = ++k;
    }
    if (part.isEmpty()) {
        return true;
    }
    for (qsizetype i = 0, k = 0; i < text.size(); ++i) {
        while (k >= 0 && part[k] != text[i]) {
            k = border[static_cast<std::size_t>(k)];
        }
        if (++k == part.size()) {
            return true;
        }
    }
    return false;
}

// Adds the caption of mode m for one button as a new line of the box.
void appendCaption(const CardDocument& doc, CardView& view, RichTextBox& box, int mode,
                   int button) {
    if (!view.ViewCaptionChecked(mode)) {
        return;
    }
    const QString caption = FileText(doc.captions.at(mode, button));
    if (caption.isEmpty()) {
        return;
    }
    const QString text = box.Text();
    if (!text.isEmpty()) {
        // A caption the box already holds anywhere, in any letter case, is not repeated.
        if (view.NoRepeatChecked() && holds(text.toLower(), caption.toLower())) {
            return;
        }
        box.setSelStart(static_cast<int>(text.size()));
        box.setSelText(QStringLiteral("\r\n"));
    }
    SetupFont(doc, box, Centred, mode + 1);
    box.setSelText(caption);
}

} // namespace

void SetupFont(const CardDocument& doc, RichTextBox& box, int alignment, int style) {
    box.setSelStart(static_cast<int>(box.Text().size()));
    box.setSelLength(0);
    box.setSelAlignment(alignment);
    ApplyStyle(doc, box, style);
}

void RefreshTemplate(const CardDocument& doc, CardView& view) {
    for (int button = 1; button <= ButtonCount; ++button) {
        RichTextBox& buttonBox = view.RTFbtn(button - 1);
        if (button < FirstLowButton || button > LastLowButton) {
            buttonBox.setText(QString());
            for (int m = 0; m < ModeCount; ++m) {
                appendCaption(doc, view, buttonBox, m, button);
            }
            continue;
        }
        RichTextBox& lowBox = view.RTFbtn(button + LowRowBoxOffset);
        lowBox.setText(QString());
        if (doc.BottomRow < 0 || doc.BottomRow > NoBottomRowMode) {
            continue; // no such mode: the button box keeps what it had
        }
        buttonBox.setText(QString());
        for (int m = 0; m < ModeCount; ++m) {
            appendCaption(doc, view, m == doc.BottomRow ? lowBox : buttonBox, m, button);
        }
    }
}

void ShowAll(const CardDocument& doc, CardView& view) {
    for (int m = 0; m < ModeCount; ++m) {
        view.SetViewCaptionChecked(m, true);
    }
    RefreshTemplate(doc, view);
}

QString FileText(const QString& text) {
    return WholeCharacters::left(text, LongestFileText);
}

void SetTitle(const CardDocument& doc, RichTextBox& titleBox, const QString& title) {
    titleBox.setText(QString());
    titleBox.setSelAlignment(Centred);
    titleBox.setSelStart(0);
    ApplyStyle(doc, titleBox, TitleStyle);
    titleBox.setText(title);
}

} // namespace BoxContent
