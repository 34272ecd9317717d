// Quillet: loading a 48-megapixel phone photo (8000 x 6000 JPEG) for the card and for the
// picture-selection preview, each with the process's peak memory since it started, and
// repainting the photo where it sits on the card.
#include "bench/BenchMain.h"
#include "card_editor/card/PictureFile.h"
#include "card_editor/window/MovablePicture.h"
#include "common/platform/FileSystem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An 8000 x 6000 JPEG with a photo's detail: colour gradients under a fine grain, about
// 2 MB as a phone saves it.
QByteArray phoneJpeg() {
    QImage image(8000, 6000, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28);
            line[x] = qRgb(x * 255 / 8000, (y * 255 / 6000 + grain) & 255, (x ^ y) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 75);
    return bytes;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void loadPhoto(benchmark::State& state, const QString& path, int side) {
    for (auto _ : state) {
        const QImage image = PictureFile::read(path, side);
        if (image.isNull()) {
            state.SkipWithError("the photo did not load");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void repaintOnCard(benchmark::State& state, const QString& path) {
    MovablePicture picture;
    picture.setPicture(PictureFile::read(path, PictureFile::CardSide));
    picture.resize(300, 225);
    QImage target(picture.size(), QImage::Format_RGB32);
    picture.render(&target); // the first paint shrinks the photo once
    for (auto _ : state) {
        picture.render(&target);
    }
}

} // namespace

int main(int argc, char** argv) {
    chooseOffscreenPlatform();
    // The photo is made by a child process, so that encoding it leaves no mark on the peak
    // memory of this one.
    QTemporaryDir dir;
    const QString path = FileSystem::joinPath(dir.path(), "photo.jpg");
    const pid_t child = fork();
    if (child == 0) {
        _exit(FileSystem::replaceFile(path, phoneJpeg()) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        return 1;
    }
    QApplication app(argc, argv);
    const double startMegabytes = peakMegabytes();
    benchmark::RegisterBenchmark("BM_LoadPhoneJpegForThePreview", loadPhoto, path, 160)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LoadPhoneJpegForTheCard", loadPhoto, path,
                                 PictureFile::CardSide)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RepaintPhoneJpegOnTheCard", repaintOnCard, path)
        ->Unit(benchmark::kMicrosecond);
    benchmark::AddCustomContext("photo_bytes", std::to_string(QFileInfo(path).size()));
    benchmark::AddCustomContext("peak_MB_before_loading",
                                QByteArray::number(startMegabytes, 'f', 1).toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
