// The benchmarks `make bench` runs, one after the other.
#pragma once

int settle_bench();
int wagers_bench();
