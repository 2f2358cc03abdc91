// The drawing tools on a 450 x 450 canvas (a 100 x 100 button): one mouse
// move of the pencil, the spray and a rubber-band rectangle, each with the
// refresh of what it drew, against copying the whole canvas once.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "base/RandomSource.h"
#include "editor/PictureEditor.h"
#include "ui/SilentUi.h"

namespace glintex {
namespace {

struct ToolBench {
  SilentUi ui;
  ProjectState project;
  ColorDialogState colorDialog;
  ShownPages pages;
  std::array<std::string, 4> status;
  bool prev = false, next = false, saveAs = false, previewVisible = false;
  Bitmap preview;
  Color previewColor = 0;
  std::unique_ptr<RandomSource> random = MakeSeededRandomSource(1);
  PictureEditor editor;

  ToolBench() {
    editor.KeepPicture = true;
    editor.EditedPicture = Bitmap(100, 100, 0xC0C0C0);
    editor.EnterEditor(Context());
  }

  EditorContext Context() {
    EditorContext c{.ui = ui, .project = project, .colorDialog = colorDialog, .pages = pages,
                    .statusPanels = status, .workshopBackEnabled = prev, .workshopNextEnabled = next,
                    .saveAsButtonEnabled = saveAs, .previewPicture = preview,
                    .previewVisible = previewVisible, .previewColor = previewColor};
    c.paintNewButton = [] {};
    c.showWorkshop = [] {};
    c.random = random.get();
    return c;
  }

  // Presses at (50, 225), then moves back and forth across the canvas in
  // steps of `step` pixels, as a steady hand does.
  template <class State>
  void Moves(State& state, int step) {
    const EditorContext context = Context();
    editor.OnCanvasMouseDown(context, {MouseButton::Left, kLeftHeld, 50, 225});
    int x = 50;
    int dx = step;
    for (auto _ : state) {
      x += dx;
      if (x > 400 || x < 50) dx = -dx;
      editor.OnCanvasMouseMove(context, {MouseButton::Left, kLeftHeld, x, 225 + (x % 7)});
      benchmark::DoNotOptimize(editor.DisplayBitmap.Data());
    }
  }
};

void BM_PencilMove(benchmark::State& state) {
  ToolBench b;
  b.editor.OnPenSizeChange(static_cast<int>(state.range(0)));
  b.editor.OnToolClicked(b.Context(), Tool::Pencil);
  b.Moves(state, 4);
}
BENCHMARK(BM_PencilMove)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_SprayMove(benchmark::State& state) {
  ToolBench b;
  b.editor.OnPenSizeChange(3);
  b.editor.OnToolClicked(b.Context(), Tool::Spray);
  b.Moves(state, 4);
}
BENCHMARK(BM_SprayMove)->Unit(benchmark::kMicrosecond);

// A rubber band of about 300 x 200 pixels erased and drawn again.
void BM_RectangleBandMove(benchmark::State& state) {
  ToolBench b;
  b.editor.OnToolClicked(b.Context(), Tool::Rectangle);
  const EditorContext context = b.Context();
  b.editor.OnCanvasMouseDown(context, {MouseButton::Left, kLeftHeld, 50, 100});
  int x = 350;
  for (auto _ : state) {
    x = x == 350 ? 352 : 350;
    b.editor.OnCanvasMouseMove(context, {MouseButton::Left, kLeftHeld, x, 300});
    benchmark::DoNotOptimize(b.editor.DisplayBitmap.Data());
  }
}
BENCHMARK(BM_RectangleBandMove)->Unit(benchmark::kMicrosecond);

// What a refresh of the whole canvas costs, for comparison.
void BM_RefreshWholeCanvas(benchmark::State& state) {
  ToolBench b;
  for (auto _ : state) {
    b.editor.RefreshCanvas();
    benchmark::DoNotOptimize(b.editor.DisplayBitmap.Data());
  }
}
BENCHMARK(BM_RefreshWholeCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
