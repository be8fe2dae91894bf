/*
 * Decodes and encodes video through FFmpeg. The decoder feeds packets in until a picture comes
 * out, keeps that picture as the current frame, and scales it into a texture on request. The
 * encoder turns each texture into a YUV frame, numbers it and writes the resulting packets to an
 * MP4. Both build on one struct that owns the library's objects, so a constructor that throws
 * halfway still frees what it had opened. Call Next before CopyTo, and Finish after the last Add.
 */
#include "engine/video/video_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/core/error.h"

namespace quorbit {
namespace {

constexpr int kLargestSide = 4096;
constexpr double kUsualFrameRate = 30;
constexpr int kQuantiser = 2;  // 1 is the finest.

// FFmpeg answers failures with negative codes. Others pass through, so a call that returns an
// index can be wrapped in place.
int Checked(int code) {
  if (code >= 0) return code;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(code, reason, sizeof reason);
  throw Error("video: {0}", reason);
}

// What reading and writing both need.
struct Pipeline {
  // This silences the library for the whole process; its failures are told through Checked.
  Pipeline() { av_log_set_level(AV_LOG_QUIET); }
  Pipeline(const Pipeline&) = delete;
  // Runs after the derived State's destructor. Each of these calls accepts null, which covers a
  // pipeline that was only partly set up.
  ~Pipeline() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
  }

  void Scale(const std::uint8_t* const* from, const int* fromStrides, int width, int height, AVPixelFormat format,
             const AVFrame& to) {
    // Keeps the scaler while sizes and formats stay the same, and otherwise frees it and makes
    // another. The result must replace the old pointer even when it is null, or the destructor
    // would free the old scaler twice.
    scaler = sws_getCachedContext(scaler, width, height, format, to.width, to.height,
                                  static_cast<AVPixelFormat>(to.format), SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) throw Error("video: the frames cannot be converted");
    Checked(sws_scale(scaler, from, fromStrides, 0, height, to.data, to.linesize));
  }

  AVFormatContext* file = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* context = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwsContext* scaler = nullptr;
};

void Allocate(AVFrame& frame, int width, int height, AVPixelFormat format) {
  // Drops the old buffer and resets the frame's other fields too, so a time stamp or quality must
  // be set after this call.
  av_frame_unref(&frame);
  frame.width = width;
  frame.height = height;
  frame.format = format;
  Checked(av_frame_get_buffer(&frame, 0));
}

}  // namespace

struct VideoDecoder::State : Pipeline {
  ~State() {
    av_frame_free(&decoded);
    av_frame_free(&converted);
    avformat_close_input(&file);
  }

  AVFrame* decoded = av_frame_alloc();
  AVFrame* converted = av_frame_alloc();
  std::optional<std::int64_t> firstStamp;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& path) : state(std::make_unique<State>()) {
  // A downloaded file must not be able to act as a playlist that names other files or addresses.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,matroska,avi", 0);
  // The "file:" prefix keeps a path with a colon in it from being read as a protocol name. The
  // options are freed before the result is checked, because Checked may throw.
  const int opened = avformat_open_input(&state->file, ("file:" + path.string()).c_str(), nullptr, &options);
  av_dict_free(&options);
  Checked(opened);
  Checked(avformat_find_stream_info(state->file, nullptr));

  const AVCodec* decoder = nullptr;
  // Throws if there is no video stream or no decoder for it, so the index is valid.
  state->stream =
      state->file->streams[Checked(av_find_best_stream(state->file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
  state->context = avcodec_alloc_context3(decoder);
  Checked(avcodec_parameters_to_context(state->context, state->stream->codecpar));
  Checked(avcodec_open2(state->context, decoder, nullptr));
  if (std::min(Width(), Height()) < 1 || std::max(Width(), Height()) > kLargestSide) {
    throw Error("video: a size of {0}x{1} cannot be shown", Width(), Height());
  }
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return state->context->width; }
int VideoDecoder::Height() const { return state->context->height; }

double VideoDecoder::FrameSeconds() const {
  const AVRational rate = av_guess_frame_rate(state->file, state->stream, nullptr);
  // A rate of 25/1 gives 0.04 seconds. A file that tells no usable rate is taken to run at 30
  // frames a second.
  return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1 / kUsualFrameRate;
}

std::optional<double> VideoDecoder::Next() {
  State& s = *state;
  // EAGAIN means that the decoder wants more input. Packets of other streams are skipped. At the
  // end of the file, a null packet makes the decoder give up the pictures it still holds, after
  // which it answers EOF and this returns empty.
  for (int code = 0; (code = avcodec_receive_frame(s.context, s.decoded)) != 0;) {
    if (code == AVERROR_EOF) return std::nullopt;
    if (code != AVERROR(EAGAIN)) Checked(code);
    av_packet_unref(s.packet);
    const int read = av_read_frame(s.file, s.packet);
    if (read == AVERROR_EOF) {
      Checked(avcodec_send_packet(s.context, nullptr));
    } else if (Checked(read), s.packet->stream_index == s.stream->index) {
      Checked(avcodec_send_packet(s.context, s.packet));
    }
  }
  // Receiving clears its target frame even when no picture comes. Decoding into a second frame
  // therefore leaves the current one intact at the end of the file.
  av_frame_unref(s.frame);
  av_frame_move_ref(s.frame, s.decoded);
  // Times count from the first picture, whatever stamp the file starts with. In a time base of
  // 1/1000, a first stamp of 40 and a later one of 120 give 0.08 seconds.
  if (!s.firstStamp) s.firstStamp = s.frame->best_effort_timestamp;
  return (static_cast<double>(s.frame->best_effort_timestamp) - static_cast<double>(*s.firstStamp)) *
         av_q2d(s.stream->time_base);
}

void VideoDecoder::CopyTo(Texture& texture) {
  // By way of a frame of the scaler's own, which it may write past the end of each row.
  AVFrame& converted = *state->converted;
  const AVFrame& frame = *state->frame;
  if (converted.width != texture.Width() || converted.height != texture.Height()) {
    Allocate(converted, texture.Width(), texture.Height(), AV_PIX_FMT_RGB0);
  }
  // Size and format come from the frame itself, as a stream may change them midway.
  state->Scale(frame.data, frame.linesize, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
               converted);
  Pixel* pixel = texture.Edit().data();
  for (int y = 0; y < converted.height; ++y) {
    // Rows may be padded, so each starts at a multiple of linesize, not of the width. The fourth
    // byte of RGB0 has no meaning, hence the fixed alpha.
    const std::uint8_t* source = converted.data[0] + y * converted.linesize[0];
    for (int x = 0; x < converted.width; ++x, source += sizeof(Pixel))
      *pixel++ = {source[0], source[1], source[2], UINT8_MAX};
  }
}

struct VideoEncoder::State : Pipeline {
  ~State() {
    // After Finish, pb is already null and closing it again does nothing.
    if (file) avio_closep(&file->pb);
    avformat_free_context(file);
  }

  // A null frame flushes what the encoder still holds.
  void Send(const AVFrame* next) {
    Checked(avcodec_send_frame(context, next));
    while (avcodec_receive_packet(context, packet) == 0) {
      // One frame long in the encoder's time base. Writing the header may have changed the
      // stream's: from 1/30 to 1/15360, stamp 2 becomes 1024.
      packet->duration = 1;
      av_packet_rescale_ts(packet, context->time_base, stream->time_base);
      Checked(av_interleaved_write_frame(file, packet));
    }
  }

  std::int64_t frames = 0;
};

VideoEncoder::VideoEncoder(const std::filesystem::path& path, int width, int height, int framesPerSecond)
    : state(std::make_unique<State>()) {
  State& s = *state;
  // The one encoder that every build of the library has.
  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  s.context = avcodec_alloc_context3(encoder);
  s.context->width = width;
  s.context->height = height;
  s.context->pix_fmt = AV_PIX_FMT_YUV420P;
  s.context->time_base = {1, framesPerSecond};
  // QSCALE makes the encoder follow each frame's quality. GLOBAL_HEADER must be set before
  // opening, so that the codec's headers are there to be copied into the stream before the file
  // header is written.
  s.context->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER;
  Checked(avcodec_open2(s.context, encoder, nullptr));

  Checked(avformat_alloc_output_context2(&s.file, nullptr, "mp4", nullptr));
  s.stream = avformat_new_stream(s.file, nullptr);
  s.stream->time_base = s.context->time_base;
  Checked(avcodec_parameters_from_context(s.stream->codecpar, s.context));
  Checked(avio_open(&s.file->pb, ("file:" + path.string()).c_str(), AVIO_FLAG_WRITE));
  Checked(avformat_write_header(s.file, nullptr));
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::Add(const Texture& picture) {
  AVFrame& frame = *state->frame;
  // A fresh buffer for each picture, since the encoder may still hold a reference to the last one.
  Allocate(frame, state->context->width, state->context->height, AV_PIX_FMT_YUV420P);
  const std::uint8_t* planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<const std::uint8_t*>(picture.Pixels().data())};
  const int strides[AV_NUM_DATA_POINTERS] = {picture.Width() * static_cast<int>(sizeof(Pixel))};
  state->Scale(planes, strides, picture.Width(), picture.Height(), AV_PIX_FMT_RGBA, frame);
  // Counted in frames: at 25 a second, number 50 is due after 2 seconds.
  frame.pts = state->frames++;
  frame.quality = kQuantiser * FF_QP2LAMBDA;
  state->Send(&frame);
}

void VideoEncoder::Finish() {
  // The held packets must be written before the trailer, which completes the file's index. The
  // encoder takes no more frames after this.
  state->Send(nullptr);
  Checked(av_write_trailer(state->file));
  Checked(avio_closep(&state->file->pb));
}

}  // namespace quorbit
