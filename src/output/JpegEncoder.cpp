/*
 * Compresses an image to JPEG in memory with libjpeg and turns the library's fatal errors into a
 * ProgramError. The public function prepares everything that owns memory, then hands it to a
 * plain-data routine that libjpeg's error handler can leave by a jump. The handler stores its text
 * in a structure owned by the caller, so the exception is thrown only after control is back in
 * ordinary C++ code.
 */
#include "JpegEncoder.h"

#include "base/ProgramError.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg only knows the manager, so it has to stay the first member: onError casts the manager's
// address back to the whole structure to reach the jump buffer and the text.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which would end the process. It must not return, because
// libjpeg does not expect to continue after a fatal error.
void onError(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorExit*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// The resolution in the JFIF header: in dots per inch or per centimetre,
// whichever keeps the picture's own more closely (45 per centimetre is 114.3
// per inch; 300 per inch is 118.11 per centimetre).
struct Density {
    UINT8 unit; // 1 dots per inch, 2 per centimetre
    UINT16 x, y;
};
// Picks the unit by rounding both axes in each and converting back to dots per metre. At 4500 per
// metre, inches give 114, which is about 4488 again, while centimetres give exactly 45, so
// centimetres win. A tie goes to inches.
Density densityOf(const QImage& image) {
    const auto perUnit = [](int dotsPerMetre, double metresPerUnit) {
        // The header field has 16 bits and zero is no density, so the value stays within 1 to
        // 65535.
        return std::clamp(std::lround(dotsPerMetre * metresPerUnit), 1L, 65535L);
    };
    const auto error = [&](double metresPerUnit) {
        return std::abs(perUnit(image.dotsPerMeterX(), metresPerUnit) / metresPerUnit -
                        image.dotsPerMeterX()) +
               std::abs(perUnit(image.dotsPerMeterY(), metresPerUnit) / metresPerUnit -
                        image.dotsPerMeterY());
    };
    const bool inches = error(0.0254) <= error(0.01);
    const double unit = inches ? 0.0254 : 0.01;
    return {UINT8(inches ? 1 : 2), UINT16(perUnit(image.dotsPerMeterX(), unit)),
            UINT16(perUnit(image.dotsPerMeterY(), unit))};
}

// The libjpeg part: plain data only between setjmp and the end, since a jump
// skips destructors. Returns false with `message` filled when the encoder failed.
bool compress(const QImage& rgb, int quality, Density density, unsigned char** out, unsigned long* size,
              ErrorExit& error, std::vector<unsigned char>& row) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    // The jump target must be set before the first library call that can fail; an error in a later
    // call resumes here with a nonzero result.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they also overwrite
    // the sampling and density fields, so those are set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.density_unit = density.unit;
    info.X_density = density.x;
    info.Y_density = density.y;
    info.write_JFIF_header = TRUE;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(info.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = uchar(qRed(line[x]));
            row[3 * x + 1] = uchar(qGreen(line[x]));
            row[3 * x + 2] = uchar(qBlue(line[x]));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull())
        throw ProgramError(QStringLiteral("Рисунок листа пуст: записывать нечего."));
    // compress reads each line as QRgb values, so every input format is first brought to 32 bits
    // per pixel.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // One line of three bytes per pixel, allocated here because a jump out of compress would skip
    // its destructor there.
    std::vector<unsigned char> row(size_t(rgb.width()) * 3);
    ErrorExit error{};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = compress(rgb, std::clamp(quality, 1, 100), densityOf(rgb), &out, &size, error, row);
    QByteArray bytes;
    if (ok && out)
        bytes = QByteArray(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    if (!ok)
        throw ProgramError(QStringLiteral("Рисунок не удалось сжать в JPEG: %1.")
                               .arg(QString::fromLocal8Bit(error.message)));
    return bytes;
}
