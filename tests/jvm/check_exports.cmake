# Checks that a shared object's dynamic symbols are exactly the phone library's entry
# points: the JNI entry, every native callback of the host's classes and the
# application's entry hook. Run with -DNM=<nm> -DLIBRARY=<path>.
set(expected
  JNI_OnLoad
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial
  Java_morvo_veltabase_Dialog_onConfirmClickListener
  Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial
  Java_morvo_veltabase_adaptors_RankingController_onClosedRanking
  Java_morvo_veltabase_adaptors_RankingController_rankingFetchHighScore
  Java_morvo_veltabase_adaptors_RankingController_rankingPrepared
  Java_morvo_zorbet_VeltaMainActivity_KivCallC
  _Z21CreateGameApplicationv)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "exports: ${NM} could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line ${lines})
  # "address type name"; the name is the last field
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND exported ${name})
endforeach()
list(SORT exported)
list(SORT expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "exports of ${LIBRARY} differ\nmissing:\n  ${missing}\nnot expected:\n  ${extra}")
endif()
list(LENGTH exported count)
message(STATUS "exports: the ${count} expected symbols, nothing else")
