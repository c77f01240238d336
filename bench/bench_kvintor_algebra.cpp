// The algebraic calculator's operations whose rule is a search or a loop: each click must
// answer at once whatever a and b are.
#include "kvintor/algebra.h"

#include <benchmark/benchmark.h>

using namespace kvintor;

namespace {

void run(benchmark::State &state, qint16 mode, float a, float b)
{
    for (auto _ : state) {
        auto c = algebraResult(mode, a, b);
        benchmark::DoNotOptimize(c);
    }
}

void leastCommonMultipleLarge(benchmark::State &state) { run(state, LeastCommonMultiple, 65536, 65537); }
void leastCommonMultipleSmall(benchmark::State &state) { run(state, LeastCommonMultiple, 200, 300); }
void greatestCommonDivisorLarge(benchmark::State &state) { run(state, GreatestCommonDivisor, 2147483520.0f, 1234567.0f); }
void factorialLargest(benchmark::State &state) { run(state, Factorial, 34, 0); }
void factorialFarBeyond(benchmark::State &state) { run(state, Factorial, 3e38f, 0); }
void rootCube(benchmark::State &state) { run(state, Root, 27, 3); }

} // namespace

BENCHMARK(leastCommonMultipleLarge);
BENCHMARK(leastCommonMultipleSmall);
BENCHMARK(greatestCommonDivisorLarge);
BENCHMARK(factorialLargest);
BENCHMARK(factorialFarBeyond);
BENCHMARK(rootCube);
BENCHMARK_MAIN();
