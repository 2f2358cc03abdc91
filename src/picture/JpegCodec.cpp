// The one file that talks to libjpeg. libjpeg reports errors through
// error_exit, which longjmps back to the setjmp of the small function that
// made the call; those functions hold no object with a destructor, and the
// libjpeg state lives in plain structs owned by the caller.
#include "picture/JpegCodec.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "picture/JpegHeader.h"
#include "picture/PictureError.h"
#include "picture/PictureSize.h"

namespace glintex {
namespace {

// Bounds libjpeg's own buffers; the pictures that need big ones are refused
// from their header by WholeImageBufferBytes first.
constexpr long kJpegMemoryLimit = static_cast<long>(kMaxDecodeBytes);
// A stream with more scans than this is hostile; real ones have a dozen.
constexpr int kMaxScans = 500;

// Error state shared with libjpeg; `err` must stay the first member.
struct JpegJob {
  jpeg_error_mgr err;
  std::jmp_buf jump;
  bool truncated = false;
  char message[JMSG_LENGTH_MAX] = {};
};

JpegJob* JobOf(j_common_ptr cinfo) { return reinterpret_cast<JpegJob*>(cinfo->err); }

void OnErrorExit(j_common_ptr cinfo) {
  JpegJob* job = JobOf(cinfo);
  (*cinfo->err->format_message)(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

// Warnings about damaged data are tolerated, as other decoders do, except
// running out of data: a truncated file is an error.
void OnEmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  if (cinfo->err->msg_code == JWRN_JPEG_EOF) {
    JobOf(cinfo)->truncated = true;
    std::longjmp(JobOf(cinfo)->jump, 1);
  }
  cinfo->err->num_warnings++;
}

void OnOutputMessage(j_common_ptr) {}

void OnProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
    JpegJob* job = JobOf(cinfo);
    std::snprintf(job->message, sizeof job->message, "more than %d scans", kMaxScans);
    std::longjmp(job->jump, 1);
  }
}

void InitJob(JpegJob* job) {
  jpeg_std_error(&job->err);
  job->err.error_exit = OnErrorExit;
  job->err.emit_message = OnEmitMessage;
  job->err.output_message = OnOutputMessage;
}

struct JpegReadState {
  JpegJob job;
  jpeg_decompress_struct cinfo{};
  jpeg_progress_mgr progress{};
  ~JpegReadState() { jpeg_destroy_decompress(&cinfo); }
};

bool ReadJpegHeader(JpegReadState* s, const std::uint8_t* data, std::size_t size) {
  if (setjmp(s->job.jump)) return false;
  s->cinfo.err = &s->job.err;
  jpeg_create_decompress(&s->cinfo);
  s->cinfo.mem->max_memory_to_use = kJpegMemoryLimit;
  s->progress.progress_monitor = OnProgress;
  s->cinfo.progress = &s->progress;
  jpeg_mem_src(&s->cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&s->cinfo, TRUE);
  return true;
}

bool StartJpegDecompress(JpegReadState* s) {
  if (setjmp(s->job.jump)) return false;
  jpeg_start_decompress(&s->cinfo);
  return true;
}

// Reads every row, straight into `pixels` for RGB or through `cmyk` for
// CMYK. `pixels` grows a row at a time within its reserved room, so a
// truncated stream that claims a big picture fails before its memory is
// touched.
bool ReadJpegRows(JpegReadState* s, std::vector<std::uint8_t>* pixels, std::uint8_t* cmyk,
                  bool inverted) {
  if (setjmp(s->job.jump)) return false;
  j_decompress_ptr cinfo = &s->cinfo;
  const std::size_t stride = std::size_t{cinfo->output_width} * 3;
  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    pixels->resize(pixels->size() + stride);
    std::uint8_t* dst = pixels->data() + pixels->size() - stride;
    JSAMPROW row = cmyk ? cmyk : dst;
    if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
      std::snprintf(s->job.message, sizeof s->job.message, "no row at line %d", y);
      return false;
    }
    if (!cmyk) continue;
    const std::uint8_t* p = cmyk;
    for (JDIMENSION x = 0; x < cinfo->output_width; ++x, p += 4, dst += 3) {
      const unsigned k = inverted ? p[3] : 255u - p[3];
      for (int i = 0; i < 3; ++i) {
        const unsigned c = inverted ? p[i] : 255u - p[i];
        dst[i] = static_cast<std::uint8_t>((c * k + 127u) / 255u);
      }
    }
  }
  return true;
}

[[noreturn]] void ThrowReadError(const JpegJob& job, std::string_view source) {
  if (job.truncated) throw PictureError(source, "JPEG data is truncated");
  throw PictureError(source, std::string("JPEG data is damaged (") + job.message + ")");
}

// Huffman-coded sequential pictures spend at least two bits on every 8 x 8
// block, so a shorter stream cannot hold the stated size. A progressive one
// starts with a scan of DC values, which spends at least one bit on every
// block of the components it holds; a first scan of AC values is too odd to
// judge (runs of empty blocks cost almost nothing).
bool TooShortForSize(const jpeg_decompress_struct& cinfo, std::size_t bytes) {
  if (cinfo.arith_code) return false;
  const auto blocksOf = [](const jpeg_component_info& c) {
    return std::uint64_t{c.width_in_blocks} * c.height_in_blocks;
  };
  std::uint64_t blocks = 0;
  if (!cinfo.progressive_mode) {
    for (int i = 0; i < cinfo.num_components; ++i) blocks += blocksOf(cinfo.comp_info[i]);
    return std::uint64_t{bytes} * 4 < blocks;
  }
  if (cinfo.Ss != 0) return false;
  for (int i = 0; i < cinfo.comps_in_scan; ++i) {
    if (cinfo.cur_comp_info[i]) blocks += blocksOf(*cinfo.cur_comp_info[i]);
  }
  return std::uint64_t{bytes} * 8 < blocks;
}

// A progressive picture, or one whose first scan holds only some of the
// components, is decoded through a buffer of every DCT coefficient: 128 bytes
// for each 8 x 8 block of each component, the blocks rounded up to whole
// sampling units as libjpeg allocates them. Zero for the others, which libjpeg
// decodes a few rows at a time.
std::uint64_t WholeImageBufferBytes(const jpeg_decompress_struct& cinfo) {
  if (!cinfo.progressive_mode && cinfo.comps_in_scan >= cinfo.num_components) return 0;
  std::uint64_t bytes = 0;
  for (int i = 0; i < cinfo.num_components; ++i) {
    const jpeg_component_info& c = cinfo.comp_info[i];
    const auto roundUp = [](std::uint64_t n, int unit) {
      return unit > 0 ? (n + unit - 1) / unit * unit : n;
    };
    bytes += roundUp(c.width_in_blocks, c.h_samp_factor) * roundUp(c.height_in_blocks, c.v_samp_factor) *
             sizeof(JBLOCK);
  }
  return bytes;
}

// Collects the compressed bytes in a std::string.
struct JpegSink {
  jpeg_destination_mgr pub{};
  std::string* out = nullptr;
  JOCTET buffer[16384];
};

bool Flush(j_compress_ptr cinfo, std::size_t count) {
  auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
  try {
    sink->out->append(reinterpret_cast<const char*>(sink->buffer), count);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void SinkInit(j_compress_ptr cinfo) {
  auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
  sink->pub.next_output_byte = sink->buffer;
  sink->pub.free_in_buffer = sizeof sink->buffer;
}

boolean SinkEmpty(j_compress_ptr cinfo) {
  if (!Flush(cinfo, sizeof JpegSink::buffer)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
  SinkInit(cinfo);
  return TRUE;
}

void SinkTerm(j_compress_ptr cinfo) {
  auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
  if (!Flush(cinfo, sizeof sink->buffer - sink->pub.free_in_buffer)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
}

struct JpegWriteState {
  JpegJob job;
  jpeg_compress_struct cinfo{};
  JpegSink sink;
  ~JpegWriteState() { jpeg_destroy_compress(&cinfo); }
};

bool WriteJpeg(JpegWriteState* s, const Bitmap* picture) {
  if (setjmp(s->job.jump)) return false;
  j_compress_ptr cinfo = &s->cinfo;
  cinfo->err = &s->job.err;
  jpeg_create_compress(cinfo);
  s->sink.pub.init_destination = SinkInit;
  s->sink.pub.empty_output_buffer = SinkEmpty;
  s->sink.pub.term_destination = SinkTerm;
  cinfo->dest = &s->sink.pub;
  cinfo->image_width = static_cast<JDIMENSION>(picture->Width());
  cinfo->image_height = static_cast<JDIMENSION>(picture->Height());
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, 75, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW row = const_cast<JSAMPROW>(picture->Row(static_cast<int>(cinfo->next_scanline)));
    jpeg_write_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_compress(cinfo);
  return true;
}

}  // namespace

Bitmap DecodeJpeg(std::string_view bytes, std::string_view source) {
  if (!HasJpegSignature(bytes)) throw PictureError(source, "not a JPEG picture");
  JpegReadState s;
  InitJob(&s.job);
  if (!ReadJpegHeader(&s, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
    ThrowReadError(s.job, source);
  }
  jpeg_decompress_struct& cinfo = s.cinfo;
  const PictureSize size = CheckedPictureSize(cinfo.image_width, cinfo.image_height, source, "JPEG");
  const std::uint64_t pixelBytes = std::uint64_t(size.width) * std::uint64_t(size.height) * 3;
  if (pixelBytes + WholeImageBufferBytes(cinfo) > kMaxDecodeBytes) {
    throw PictureError(source, "JPEG picture is too large to decode (" + std::to_string(size.width) +
                                   " x " + std::to_string(size.height) +
                                   " pixels, stored progressively or in separate scans)");
  }
  if (TooShortForSize(cinfo, bytes.size())) {
    throw PictureError(source, "JPEG data is too short for a " + std::to_string(size.width) + " x " +
                                   std::to_string(size.height) + " picture");
  }
  bool cmyk = false;
  switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB: cinfo.out_color_space = JCS_RGB; break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo.out_color_space = JCS_CMYK;
      cmyk = true;
      break;
    default: throw PictureError(source, "JPEG colour space is not supported");
  }
  if (!StartJpegDecompress(&s)) ThrowReadError(s.job, source);
  if (cinfo.output_width != static_cast<JDIMENSION>(size.width) ||
      cinfo.output_height != static_cast<JDIMENSION>(size.height) ||
      cinfo.output_components != (cmyk ? 4 : 3)) {
    throw PictureError(source, "JPEG output does not match its header");
  }
  std::vector<std::uint8_t> pixels;
  pixels.reserve(pixelBytes);
  std::vector<std::uint8_t> cmykRow(cmyk ? static_cast<std::size_t>(size.width) * 4 : 0);
  if (!ReadJpegRows(&s, &pixels, cmyk ? cmykRow.data() : nullptr, cinfo.saw_Adobe_marker != 0)) {
    ThrowReadError(s.job, source);
  }
  return Bitmap::FromPixels(size.width, size.height, std::move(pixels));
}

std::string EncodeJpeg(const Bitmap& picture) {
  if (picture.Empty()) throw PictureError({}, "an empty picture cannot be written as JPEG");
  std::string out;
  JpegWriteState s;
  InitJob(&s.job);
  s.sink.out = &out;
  if (!WriteJpeg(&s, &picture)) {
    throw PictureError({}, std::string("JPEG could not be encoded (") + s.job.message + ")");
  }
  return out;
}

}  // namespace glintex
