// No include guard: closes signals_keyword_begin.hpp.
#ifdef TAVRIN_SIGNALS_KEYWORD_SHIM
#undef signals
#undef TAVRIN_SIGNALS_KEYWORD_SHIM
#endif
