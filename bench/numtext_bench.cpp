// TEMPORARY: the conversion benchmarks replace this file.
