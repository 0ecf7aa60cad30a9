// The cost of checking a 10 MB game module against the publisher's key: the launcher's
// verifier (container form, Ed25519 signature of the header, SHA-256 of the module, ABI) beside
// two bare references on the same bytes: libsodium's Ed25519 verify of a signature over the
// whole 10 MB, and libsodium doing the verifier's own work (the header's signature and the
// module's SHA-256). With the peak resident set of the run.
#include <benchmark/benchmark.h>

#include <sodium.h>
#include <sys/resource.h>

#include <random>
#include <string>

#include "ModuleSigner.h"
#include "common/util/GameModuleEntry.h"
#include "loader/module/ModuleContainer.h"
#include "loader/module/ModuleVerifier.h"

namespace {

constexpr std::size_t kModuleBytes = 10 * 1024 * 1024;

struct SignedModule {
    modpack::ModuleSigner::KeyPair publisher = modpack::ModuleSigner::makeKeyPair();
    platform::Bytes container;
    // A signature over all 10 MB, for the bare reference.
    std::array<uint8_t, crypto_sign_BYTES> wholeSignature{};

    SignedModule() {
        platform::Bytes payload(kModuleBytes);
        std::mt19937 random(7);
        for (auto& byte : payload) {
            byte = static_cast<uint8_t>(random());
        }
        container = modpack::ModuleSigner::sign(
            publisher.secretKey, "1.30", ::common::util::GameModuleEntry::kAbiVersion, payload);
        crypto_sign_detached(wholeSignature.data(), nullptr, payload.data(), payload.size(),
                             publisher.secretKey.data());
    }
};

const SignedModule& module() {
    static const SignedModule signedModule;
    return signedModule;
}

void recordPeak(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kModuleBytes));
}

void BM_LauncherVerify(benchmark::State& state) {
    const auto& signedModule = module();
    const loader::module::ModuleVerifier verifier(signedModule.publisher.publicKey,
                                                  ::common::util::GameModuleEntry::kAbiVersion);
    std::string why;
    for (auto _ : state) {
        auto verified = verifier.verify(signedModule.container, why);
        if (!verified) {
            state.SkipWithError(why.c_str());
        }
        benchmark::DoNotOptimize(verified);
    }
    recordPeak(state);
}
BENCHMARK(BM_LauncherVerify)->Unit(benchmark::kMillisecond);

// Bare: one Ed25519 verify, by libsodium, of a signature over the whole module.
void BM_BareSodiumVerifyWhole(benchmark::State& state) {
    const auto& signedModule = module();
    std::string why;
    const auto layout = loader::module::ModuleContainer::read(signedModule.container, why);
    const uint8_t* payload = signedModule.container.data() + layout->headerBytes;
    for (auto _ : state) {
        const int result =
            crypto_sign_verify_detached(signedModule.wholeSignature.data(), payload, kModuleBytes,
                                        signedModule.publisher.publicKey.data());
        benchmark::DoNotOptimize(result);
    }
    recordPeak(state);
}
BENCHMARK(BM_BareSodiumVerifyWhole)->Unit(benchmark::kMillisecond);

// Bare: the verifier's own checks, all by libsodium (its SHA-256 has no processor help).
void BM_BareSodiumHeaderAndHash(benchmark::State& state) {
    const auto& signedModule = module();
    std::string why;
    const auto layout = loader::module::ModuleContainer::read(signedModule.container, why);
    const uint8_t* container = signedModule.container.data();
    std::array<uint8_t, crypto_hash_sha256_BYTES> hash{};
    for (auto _ : state) {
        const int result = crypto_sign_verify_detached(container + layout->signatureAt(), container,
                                                       layout->headerBytes,
                                                       signedModule.publisher.publicKey.data());
        crypto_hash_sha256(hash.data(), container + layout->headerBytes, kModuleBytes);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(hash);
    }
    recordPeak(state);
}
BENCHMARK(BM_BareSodiumHeaderAndHash)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
