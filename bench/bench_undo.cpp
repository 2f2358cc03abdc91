// The editor's undo history: memory of 150 snapshots and the cost of one
// push and one undo, on typical button pictures as the editor holds them
// (a generated gradient button with a border and a caption, enlarged to the
// 450-pixel canvas) and on noise, which the snapshots store raw.
//
// Between pushes a short pencil stroke is drawn on the canvas, as drawing
// would change it. Memory is reported as counters: "held" is what the ring
// keeps, "raw" what 150 plain copies would take.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "editor/PictureEditor.h"
#include "editor/UndoRing.h"
#include "generator/PaintButton.h"
#include "picture/Canvas.h"
#include "ui/SilentUi.h"

namespace glintex {
namespace {

// A button as a user makes one: the generator's gradient with a border and
// round corners, a caption, enlarged as ShowInEditor enlarges it.
Bitmap TypicalCanvas(int width, int height, int style) {
  PaintButtonSettings s;
  s.width = width;
  s.height = height;
  s.styleIndex = style;
  s.borderWidth = 1;
  s.cornerX = 6;
  s.cornerY = 2;
  Gradient gradient;
  Bitmap button = PaintButton(s, gradient);
  Canvas canvas(button);
  canvas.font.SetPoints(12);
  canvas.font.bold = true;
  canvas.brush.style = BrushStyle::Clear;
  const Size text = canvas.TextExtent("Products");
  canvas.TextOut((width - text.width) / 2, (height - text.height) / 2, "Products");
  Bitmap enlarged;
  const int side = 450;
  StretchToSize(button, side, width >= height ? height * side / width : side, enlarged);
  return enlarged;
}

// `count` canvases, each the one before with one more stroke on it.
std::vector<Bitmap> Drawing(Bitmap canvas, int count) {
  std::vector<Bitmap> steps;
  Canvas pen(canvas);
  pen.pen.width = 4;
  for (int i = 0; i < count; ++i) {
    pen.pen.color = MakeColor(i * 37, 255 - i * 11, i * 5);
    const int x = (i * 53) % canvas.Width();
    const int y = (i * 29) % canvas.Height();
    pen.MoveTo(x, y);
    pen.LineTo(x + 30, y + 9);
    steps.push_back(canvas);
  }
  return steps;
}

std::vector<Bitmap> Noise(int count) {
  std::mt19937 random(1);
  std::vector<Bitmap> steps;
  for (int i = 0; i < count; ++i) {
    Bitmap b(450, 450);
    for (std::size_t k = 0; k < b.Stride() * 450; ++k) b.Data()[k] = static_cast<std::uint8_t>(random());
    steps.push_back(std::move(b));
  }
  return steps;
}

std::vector<Bitmap> Pictures(int kind, int count) {
  switch (kind) {
    case 0: return Drawing(TypicalCanvas(100, 25, 0), count);   // 450 x 112, Linear Vertical
    case 1: return Drawing(TypicalCanvas(100, 100, 0), count);  // 450 x 450
    case 2: return Drawing(TypicalCanvas(100, 100, 5), count);  // 450 x 450, a diagonal style
    default: return Noise(count);
  }
}

const char* KindName(int kind) {
  static const char* names[] = {"450x112 button", "450x450 button", "450x450 diagonal",
                                "450x450 noise"};
  return names[kind];
}

// Memory of a full history: 150 pushes (one placeholder position).
void BM_UndoRingMemory(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<Bitmap> steps = Pictures(kind, 150);
  std::size_t held = 0;
  for (auto _ : state) {
    UndoRing ring;
    ring.StartHistory();
    for (const Bitmap& step : steps) ring.Push(step);
    held = ring.MemoryBytes();
    benchmark::DoNotOptimize(held);
  }
  const double raw = 150.0 * static_cast<double>(steps[0].Stride()) * steps[0].Height();
  state.counters["held_MB"] = static_cast<double>(held) / 1e6;
  state.counters["raw_MB"] = raw / 1e6;
  state.SetLabel(KindName(kind));
}
BENCHMARK(BM_UndoRingMemory)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// One push onto a full history.
void BM_UndoPush(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<Bitmap> steps = Pictures(kind, 16);
  UndoRing ring;
  ring.StartHistory();
  for (int i = 0; i < 150; ++i) ring.Push(steps[static_cast<std::size_t>(i) % steps.size()]);
  std::size_t next = 0;
  for (auto _ : state) {
    ring.Push(steps[next]);
    next = (next + 1) % steps.size();
  }
  state.SetLabel(KindName(kind));
}
BENCHMARK(BM_UndoPush)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One undo or redo: the position moves and its snapshot is unpacked.
void BM_UndoRestore(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<Bitmap> steps = Pictures(kind, 16);
  UndoRing ring;
  ring.StartHistory();
  for (int i = 0; i < 150; ++i) ring.Push(steps[static_cast<std::size_t>(i) % steps.size()]);
  Bitmap restore;
  bool back = true;
  for (auto _ : state) {
    if (!(back ? ring.StepBack() : ring.StepForward())) back = !back;
    benchmark::DoNotOptimize(ring.RestoreSnapshot(restore));
  }
  state.SetLabel(KindName(kind));
}
BENCHMARK(BM_UndoRestore)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);


// The editor's whole undo button (undoButton) and commit on a 100 x 100
// button: restore, canvas, reduction to the real size and the preview copy;
// reduction, preview copy, push and canvas.
struct EditorBench {
  SilentUi ui;
  ProjectState project;
  ColorDialogState colorDialog;
  ShownPages pages;
  std::array<std::string, 4> status;
  bool prev = false, next = false, saveAs = false, previewVisible = false;
  Bitmap preview;
  Color previewColor = 0;
  PictureEditor editor;

  EditorContext Context() {
    EditorContext c{.ui = ui, .project = project, .colorDialog = colorDialog, .pages = pages,
                    .statusPanels = status, .workshopBackEnabled = prev, .workshopNextEnabled = next,
                    .saveAsButtonEnabled = saveAs, .previewPicture = preview,
                    .previewVisible = previewVisible, .previewColor = previewColor};
    c.paintNewButton = [] {};
    c.showWorkshop = [] {};
    return c;
  }
};

void BM_EditorUndoButton(benchmark::State& state) {
  EditorBench b;
  b.editor.KeepPicture = true;
  Bitmap small;
  StretchToSize(TypicalCanvas(100, 100, 0), 100, 100, small);
  b.editor.EditedPicture = small;
  b.editor.EnterEditor(b.Context());
  const std::vector<Bitmap> steps = Drawing(b.editor.WorkingBitmap, 150);
  for (const Bitmap& step : steps) {
    b.editor.WorkingBitmap = step;
    b.editor.CommitWorkingBitmap(b.Context());
  }
  bool back = true;
  for (auto _ : state) {
    const int before = b.editor.history.UndoPosition();
    if (back) b.editor.OnUndoClicked(b.Context()); else b.editor.OnRedoClicked(b.Context());
    if (b.editor.history.UndoPosition() == before) back = !back;
  }
}
BENCHMARK(BM_EditorUndoButton)->Unit(benchmark::kMicrosecond);

void BM_EditorCommit(benchmark::State& state) {
  EditorBench b;
  b.editor.KeepPicture = true;
  Bitmap small;
  StretchToSize(TypicalCanvas(100, 100, 0), 100, 100, small);
  b.editor.EditedPicture = small;
  b.editor.EnterEditor(b.Context());
  std::vector<Bitmap> steps = Drawing(b.editor.WorkingBitmap, 16);
  std::size_t next = 0;
  for (auto _ : state) {
    std::swap(b.editor.WorkingBitmap, steps[next]);  // another drawing, without a copy
    next = (next + 1) % steps.size();
    b.editor.CommitWorkingBitmap(b.Context());
  }
}
BENCHMARK(BM_EditorCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
