// Spoken praise and greetings, voiced with espeak-ng in synchronous mode.
// espeak-ng keeps global state, so all lines are spoken one after another on
// a single thread; the result does not depend on anything but the text.
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace snd {
namespace {

std::vector<short>* g_sink = nullptr;

int collect(short* wav, int n, espeak_EVENT*) {
    if (wav && n > 0 && g_sink) g_sink->insert(g_sink->end(), wav, wav + n);
    return 0;
}

// 2x upsampling with a windowed-sinc interpolator (22.05 kHz -> 44.1 kHz).
Buffer upsample2(const std::vector<short>& in) {
    const int taps = 16;
    double h[2 * taps];
    for (int k = 0; k < 2 * taps; ++k) {
        double x = (k - taps) + 0.5;  // half-sample offsets
        double w = 0.5 + 0.5 * std::cos(kPi * x / (taps + 0.5));
        h[k] = std::sin(kPi * x) / (kPi * x) * w;
    }
    const long n = static_cast<long>(in.size());
    Buffer out(2 * n);
    for (long i = 0; i < n; ++i) {
        out[2 * i] = in[i] / 32768.f;
        double acc = 0;
        for (int k = 0; k < 2 * taps; ++k) {
            long j = i + (k - taps) + 1;
            if (j >= 0 && j < n) acc += h[k] * in[j];
        }
        out[2 * i + 1] = static_cast<float>(acc / 32768.0);
    }
    return out;
}

// Cuts the silence espeak leaves around a line, keeping a short margin.
Buffer trim(const Buffer& b) {
    const float thr = 0.004f;
    long first = 0, last = static_cast<long>(b.size()) - 1;
    while (first < last && std::fabs(b[first]) < thr) ++first;
    while (last > first && std::fabs(b[last]) < thr) --last;
    first = std::max(0L, first - samples(0.01));
    last = std::min(static_cast<long>(b.size()) - 1, last + samples(0.06));
    return Buffer(b.begin() + first, b.begin() + last + 1);
}

}  // namespace

std::vector<SpeechDef> speechDefs() {
    // Pitch and rate per line give each its own lilt; osum is a second,
    // brighter take of "Awesome!" so that the two praise columns differ.
    return {
        {"awesome.mp3", "Classes/LevelFrame.cpp", "Awesome!", 70, 150},
        {"osum.mp3", "Classes/LevelFrame.cpp", "Awesome!", 85, 140},
        {"fantastic.mp3", "Classes/LevelFrame.cpp", "Fantastic!", 72, 150},
        {"excellent.mp3", "Classes/LevelFrame.cpp", "Excellent!", 70, 150},
        {"gorges.mp3", "Classes/LevelFrame.cpp", "Gorgeous!", 74, 145},
        {"marvelous.mp3", "Classes/LevelFrame.cpp", "Marvelous!", 72, 145},
        {"wow.mp3", "Classes/LevelFrame.cpp", "Wow!", 80, 140},
        {"wonderful.mp3", "Classes/LevelFrame.cpp", "Wonderful!", 72, 145},
        {"spa_sound.mp3", "Classes/LevelFrame.cpp", "Welcome to the spa!", 68, 155},
        {"makeup_sound.mp3", "Classes/LevelFrame.cpp", "Let's do your makeup!", 68, 155},
    };
}

std::vector<Buffer> speakAll(const std::vector<SpeechDef>& defs) {
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) throw std::runtime_error("espeak-ng could not start");
    if (rate != kRate / 2) throw std::runtime_error("espeak-ng speaks at an unexpected rate");
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName("en-us+f3") != EE_OK && espeak_SetVoiceByName("en+f3") != EE_OK)
        throw std::runtime_error("espeak-ng has no English female voice");
    std::vector<Buffer> out;
    for (const SpeechDef& d : defs) {
        espeak_SetParameter(espeakRATE, d.rate, 0);
        espeak_SetParameter(espeakPITCH, d.pitch, 0);
        espeak_SetParameter(espeakRANGE, 80, 0);
        espeak_SetParameter(espeakVOLUME, 100, 0);
        // espeak-ng draws its breath noise from rand(); restart it per line so
        // every line depends on its own text and settings only.
        std::srand(1);
        std::vector<short> pcm;
        g_sink = &pcm;
        espeak_Synth(d.text.c_str(), d.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        espeak_Synchronize();
        g_sink = nullptr;
        if (pcm.empty()) throw std::runtime_error("espeak-ng said nothing for " + d.name);
        Buffer b = trim(upsample2(pcm));
        Biquad hp = Biquad::highpass(110);
        filterLinear(b, hp);
        edgeFade(b, 0.005, 0.03);
        out.push_back(std::move(b));
    }
    espeak_Terminate();
    return out;
}

}  // namespace snd
