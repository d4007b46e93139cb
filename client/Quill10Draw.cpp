#include "client/Quill10.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace Quill10 {

DrawSurface::~DrawSurface() = default;

namespace {

// The font Draw sets on the painter.
struct FontSpec {
    QString Family;
    int PixelSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
};

} // namespace

struct Draw::Data {
    std::unique_ptr<DrawSurface> Surface;
    // Whether the painter's own font was kept before Draw first set one on it.
    bool Kept = false;
    bool OwnFont = false;
    FontSpec Font;
    qint32 Color = 0;
    qint32 BackColor = 0;
    qint32 LastBackColor = 0;
    qint32 CurrentX = 0;
    qint32 CurrentY = 0;
    QString FontName;
    float FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
    bool Transparent = false;
    quint8 CharSet = 0;

    DrawSurface* Active() const { return Surface && Surface->Active() ? Surface.get() : nullptr; }

    // Points to pixels of the painter's device, halves to even: the height of the characters.
    static int PixelSize(float size, const DrawSurface& surface) {
        const double pixels = platform::RoundHalfEven(double(size) / 72 * surface.LogicalDpiY());
        return int(std::clamp(pixels, 1.0, 32767.0));
    }

    // Sets the font on the painter, keeping the painter's own font the first time.
    void Select(const FontSpec& font) {
        DrawSurface* surface = Active();
        if (!surface) return;
        if (!Kept) {
            surface->KeepFont();
            Kept = true;
        }
        surface->SetFont(font.Family, font.PixelSize, font.Bold, font.Italic, font.Underline,
                         font.Strikeout);
        Font = font;
        OwnFont = true;
    }

    // A changed attribute of the font Draw has set; nothing before there is one.
    void ChangeAttribute(bool FontSpec::*attribute, bool& property, bool value) {
        if (!OwnFont) return;
        property = value;
        FontSpec font = Font;
        font.*attribute = value;
        Select(font);
    }
};

Draw::Draw() : d(std::make_unique<Data>()) {}

Draw::~Draw() {
    if (d->OwnFont && d->Kept && d->Active()) d->Surface->RestoreFont();
}

void Draw::SetSurface(std::unique_ptr<DrawSurface> Surface) {
    d->Surface = std::move(Surface);
    d->Kept = false;
}

bool Draw::SetFont(const QString& Name, float Size) {
    DrawSurface* surface = d->Active();
    if (!surface) return false;
    FontSpec font;
    font.Family = Name;
    font.PixelSize = Data::PixelSize(Size, *surface);
    d->Select(font);
    d->FontName = Name;
    surface->SetBackColor(d->BackColor);
    surface->SetTransparent(d->Transparent);
    return true;
}

bool Draw::ResetFont(const QString& Name, float Size) {
    if (!d->OwnFont) return SetFont(Name, Size);
    DrawSurface* surface = d->Active();
    if (!surface) return false;
    FontSpec font = d->Font;
    font.Family = Name;
    font.PixelSize = Data::PixelSize(Size, *surface);
    d->Select(font);
    return true;
}

quint8 Draw::CharSet(const QString& FontName) {
    SetFont(FontName, 10);
    GetTextMetrics();
    return d->Active() ? d->CharSet : 0;
}

void Draw::GetTextMetrics() {
    if (const DrawSurface* surface = d->Active()) d->CharSet = surface->SymbolFont() ? 2 : 0;
}

bool Draw::Bold() const {
    return d->Bold;
}
void Draw::SetBold(bool Value) {
    d->ChangeAttribute(&FontSpec::Bold, d->Bold, Value);
}
bool Draw::Italic() const {
    return d->Italic;
}
void Draw::SetItalic(bool Value) {
    d->ChangeAttribute(&FontSpec::Italic, d->Italic, Value);
}
bool Draw::Underline() const {
    return d->Underline;
}
void Draw::SetUnderline(bool Value) {
    d->ChangeAttribute(&FontSpec::Underline, d->Underline, Value);
}
bool Draw::Strikeout() const {
    return d->Strikeout;
}
void Draw::SetStrikeout(bool Value) {
    d->ChangeAttribute(&FontSpec::Strikeout, d->Strikeout, Value);
}

qint32 Draw::Color() const {
    return d->Color;
}
void Draw::SetColor(qint32 Value) {
    if (Value == d->Color) return;
    d->Color = Value;
    if (DrawSurface* surface = d->Active()) surface->SetTextColor(Value);
}
qint32 Draw::BackColor() const {
    return d->BackColor;
}
void Draw::SetBackColor(qint32 Value) {
    if (Value == d->BackColor) return;
    d->BackColor = Value;
    if (DrawSurface* surface = d->Active()) d->LastBackColor = surface->SetBackColor(Value);
}
qint32 Draw::LastBackColor() const {
    return d->LastBackColor;
}
bool Draw::Transparent() const {
    return d->Transparent;
}
void Draw::SetTransparent(bool Value) {
    d->Transparent = Value;
    if (DrawSurface* surface = d->Active()) surface->SetTransparent(Value);
}

qint32 Draw::CurrentX() const {
    return d->CurrentX;
}
void Draw::SetCurrentX(qint32 Value) {
    d->CurrentX = Value;
}
qint32 Draw::CurrentY() const {
    return d->CurrentY;
}
void Draw::SetCurrentY(qint32 Value) {
    d->CurrentY = Value;
}

QString Draw::FontName() const {
    return d->FontName;
}
void Draw::SetFontName(const QString& Value) {
    if (Value == d->FontName) return;
    d->FontName = Value;
    ResetFont(d->FontName, d->FontSize);
}
float Draw::FontSize() const {
    return d->FontSize;
}
void Draw::SetFontSize(float Value) {
    if (Value == d->FontSize) return;
    d->FontSize = Value;
    ResetFont(d->FontName, d->FontSize);
}

void Draw::DrawString(const QString& Text) {
    if (DrawSurface* surface = d->Active()) surface->DrawText(d->CurrentX, d->CurrentY, Text);
    d->CurrentX += TextWidth(Text);
}
void Draw::DrawStringAT(const QString& Text, qint32 X, qint32 Y) {
    d->CurrentX = X;
    d->CurrentY = Y;
    DrawString(Text);
}

qint32 Draw::TextHeight(const QString& Text) const {
    const DrawSurface* surface = d->Active();
    return surface ? surface->TextHeight(Text) : 0;
}
qint32 Draw::TextWidth(const QString& Text) const {
    const DrawSurface* surface = d->Active();
    return surface ? surface->TextWidth(Text) : 0;
}

} // namespace Quill10
