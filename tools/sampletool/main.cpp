// vevo_sample: builds a model description with modelkit, writes it as a moc3 image, runs the
// core's consistency check, revives it, lays out and evaluates an instance, and prints what the
// core sees: canvas, parameters, parts, drawables and offscreens, then a short parameter sweep.
//
//   vevo_sample [--preset simple|grid|features] [--version 1..6] [--big-endian] [-o file.moc3]

#include <modelkit/modelkit.h>
#include <vtrCore.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

namespace {

void logToStderr(const char* message) { std::fputs(message, stderr); }

struct Options {
  std::string preset = "features";
  int version = 6;
  bool bigEndian = false;
  std::string output;
};

bool parseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--preset") {
      const char* v = value();
      if (!v) return false;
      options.preset = v;
    } else if (arg == "--version") {
      const char* v = value();
      if (!v) return false;
      options.version = std::atoi(v);
    } else if (arg == "--big-endian") {
      options.bigEndian = true;
    } else if (arg == "-o") {
      const char* v = value();
      if (!v) return false;
      options.output = v;
    } else {
      return false;
    }
  }
  return options.version >= 1 && options.version <= 6;
}

struct AlignedFree {
  void operator()(void* p) const { std::free(p); }
};

const char* blendName(int32_t mode) {
  static const char* const names[] = {"Normal", "Additive", "Multiplicative"};
  int colour = mode & 0xFF;
  return colour < 3 ? names[colour] : "Other";
}

void printStructure(vtrModel* model) {
  vtrVector2 size{}, origin{};
  float ppu = 0.0f;
  vtrReadCanvasInfo(model, &size, &origin, &ppu);
  std::printf("canvas %.0f x %.0f px, origin (%.1f, %.1f), %.1f px per unit\n", size.x, size.y,
              origin.x, origin.y, ppu);

  const int32_t parameterCount = vtrGetParameterCount(model);
  const char** parameterIds = vtrGetParameterIds(model);
  const float* minimum = vtrGetParameterMinimumValues(model);
  const float* maximum = vtrGetParameterMaximumValues(model);
  const float* defaults = vtrGetParameterDefaultValues(model);
  const int32_t* keyCounts = vtrGetParameterKeyCounts(model);
  std::printf("%d parameters\n", parameterCount);
  for (int32_t i = 0; i < parameterCount; ++i) {
    std::printf("  %-24s [%g, %g] default %g, %d keys\n", parameterIds[i], minimum[i], maximum[i],
                defaults[i], keyCounts[i]);
  }

  const int32_t partCount = vtrGetPartCount(model);
  const char** partIds = vtrGetPartIds(model);
  const int32_t* partParents = vtrGetPartParentPartIndices(model);
  const float* partOpacities = vtrGetPartOpacities(model);
  std::printf("%d parts\n", partCount);
  for (int32_t i = 0; i < partCount; ++i) {
    std::printf("  %-24s parent %-3d opacity %g\n", partIds[i], partParents[i], partOpacities[i]);
  }

  const int32_t drawableCount = vtrGetDrawableCount(model);
  const char** drawableIds = vtrGetDrawableIds(model);
  const int32_t* vertexCounts = vtrGetDrawableVertexCounts(model);
  const int32_t* indexCounts = vtrGetDrawableIndexCounts(model);
  const int32_t* maskCounts = vtrGetDrawableMaskCounts(model);
  const int32_t* drawOrders = vtrGetDrawableDrawOrders(model);
  const int32_t* renderOrders = vtrGetRenderOrders(model);
  const int32_t* blendModes = vtrGetDrawableBlendModes(model);
  const float* opacities = vtrGetDrawableOpacities(model);
  const int32_t* drawableParents = vtrGetDrawableParentPartIndices(model);
  std::printf("%d drawables\n", drawableCount);
  for (int32_t i = 0; i < drawableCount; ++i) {
    std::printf("  %-24s part %-3d %4d vertices %4d triangles, %d masks, blend %-14s draw %4d render %3d "
                "opacity %g\n",
                drawableIds[i], drawableParents[i], vertexCounts[i], indexCounts[i] / 3, maskCounts[i],
                blendName(blendModes[i]), drawOrders[i], renderOrders[i], opacities[i]);
  }

  const int32_t offscreenCount = vtrGetOffscreenCount(model);
  if (offscreenCount > 0) {
    const int32_t* owners = vtrGetOffscreenOwnerIndices(model);
    const float* offscreenOpacities = vtrGetOffscreenOpacities(model);
    std::printf("%d offscreens\n", offscreenCount);
    for (int32_t i = 0; i < offscreenCount; ++i) {
      std::printf("  offscreen %d owner part %s render %d opacity %g\n", i,
                  owners[i] >= 0 && owners[i] < partCount ? partIds[owners[i]] : "?",
                  renderOrders[drawableCount + i], offscreenOpacities[i]);
    }
  }
}

// Moves the first parameter across its range and prints where the first drawable's first vertex goes.
void printSweep(vtrModel* model) {
  if (vtrGetParameterCount(model) == 0 || vtrGetDrawableCount(model) == 0 ||
      vtrGetDrawableVertexCounts(model)[0] == 0) {
    return;
  }
  float* values = vtrGetParameterValues(model);
  const float lo = vtrGetParameterMinimumValues(model)[0];
  const float hi = vtrGetParameterMaximumValues(model)[0];
  std::printf("sweep of %s, first vertex of %s:\n", vtrGetParameterIds(model)[0],
              vtrGetDrawableIds(model)[0]);
  for (int step = 0; step <= 4; ++step) {
    values[0] = lo + (hi - lo) * static_cast<float>(step) / 4.0f;
    vtrUpdateModel(model);
    const vtrVector2 p = vtrGetDrawableVertexPositions(model)[0][0];
    std::printf("  %8.3f -> (%.4f, %.4f)\n", values[0], p.x, p.y);
    vtrResetDrawableDynamicFlags(model);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArguments(argc, argv, options)) {
    std::fprintf(stderr, "usage: vevo_sample [--preset simple|grid|features] [--version 1..6] "
                         "[--big-endian] [-o file.moc3]\n");
    return 2;
  }
  vtrSetLogFunction(logToStderr);

  const uint32_t core = vtrGetVersion();
  std::printf("model core %u.%u.%u, newest moc3 version %u\n", (core >> 24) & 0xFF, (core >> 16) & 0xFF,
              core & 0xFFFF, vtrGetLatestMocVersion());

  std::vector<uint8_t> image;
  try {
    image = modelkit::writeMoc3(modelkit::preset(options.preset, options.version),
                                {options.version, options.bigEndian});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot build the model: %s\n", e.what());
    return 1;
  }
  std::printf("preset \"%s\": moc3 version %d, %s, %zu bytes\n", options.preset.c_str(), options.version,
              options.bigEndian ? "big-endian" : "little-endian", image.size());
  if (!options.output.empty()) {
    std::ofstream(options.output, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }

  modelkit::AlignedBuffer moc(image);
  const uint32_t size = static_cast<uint32_t>(moc.size());
  if (!vtrHasMocConsistency(moc.data(), size)) {
    std::fprintf(stderr, "the image failed the consistency check\n");
    return 1;
  }
  vtrMoc* revived = vtrReviveMocInPlace(moc.data(), size);
  if (!revived) {
    return 1;
  }
  const uint32_t modelSize = vtrGetSizeofModel(revived);
  std::unique_ptr<void, AlignedFree> block(std::aligned_alloc(16, (modelSize + 15u) & ~15u));
  vtrModel* model = block ? vtrInitializeModelInPlace(revived, block.get(), modelSize) : nullptr;
  if (!model) {
    std::fprintf(stderr, "cannot initialise the model\n");
    return 1;
  }
  std::printf("model instance: %u bytes\n", modelSize);
  vtrUpdateModel(model);
  printStructure(model);
  printSweep(model);
  return 0;
}
