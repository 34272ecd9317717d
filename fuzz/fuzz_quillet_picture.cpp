// Picture files as the card editor reads them for the card, the preview and a game's default
// picture. Any bytes must read without a crash, in bounded memory, and a picture read must fit
// the size it was asked for.
#include "card_editor/card/PictureFile.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

// Qt reports every flaw of a damaged picture; printing them would be most of the work.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const int side : {PictureFile::CardSide, 160}) {
        const QImage image = PictureFile::fromBytes(bytes, side);
        if (!image.isNull() && (image.width() > side || image.height() > side)) {
            std::abort();
        }
    }
    return 0;
}
