# One voice clip: espeak-ng speaks TEXT with VOICE into a WAV, and sox turns it into the radio's
# 8 kHz mono, band-limited to a voice channel. With SAMPLES, the clip is padded with silence or cut
# to exactly that many samples (fixtures that need a known length).
#   cmake -DESPEAK=... -DSOX=... -DVOICE=en-gb -DTEXT="..." -DOUT=file.wav [-DSAMPLES=n] -P MakeVoiceClip.cmake
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(spoken "${OUT}.spoken.wav")
execute_process(COMMAND "${ESPEAK}" -v "${VOICE}" -s 150 -w "${spoken}" "${TEXT}" RESULT_VARIABLE espeak_result)
if(NOT espeak_result EQUAL 0)
    message(FATAL_ERROR "espeak-ng could not speak the clip ${OUT}")
endif()
# espeak-ng speaks up to full scale, and the filters ring above it: 6 dB of headroom first keeps
# every sample in range, and the last gain brings the clip back to 3 dB below full scale.
set(effects gain -6 highpass 300 lowpass 3000 rate 8000 gain -n -3)
execute_process(COMMAND "${SOX}" "${spoken}" -r 8000 -c 1 -b 16 "${OUT}" ${effects} RESULT_VARIABLE sox_result)
file(REMOVE "${spoken}")
if(NOT sox_result EQUAL 0)
    message(FATAL_ERROR "sox could not convert the clip ${OUT}")
endif()
# A fixed length in a second pass, once the clip's own is known: padding and cutting in one chain
# makes sox warn that the padding it was told to add at the end was never reached.
if(SAMPLES)
    execute_process(COMMAND "${SOX}" --i -s "${OUT}" OUTPUT_VARIABLE length OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE sox_result)
    if(NOT sox_result EQUAL 0 OR NOT length MATCHES "^[0-9]+$")
        message(FATAL_ERROR "sox could not measure the clip ${OUT}")
    endif()
    if(length LESS SAMPLES)
        math(EXPR missing "${SAMPLES} - ${length}")
        set(fit pad 0 ${missing}s)
    else()
        set(fit trim 0 ${SAMPLES}s)
    endif()
    set(fitted "${OUT}.fitted.wav")
    execute_process(COMMAND "${SOX}" "${OUT}" "${fitted}" ${fit} RESULT_VARIABLE sox_result)
    if(NOT sox_result EQUAL 0)
        message(FATAL_ERROR "sox could not fit the clip ${OUT} to ${SAMPLES} samples")
    endif()
    file(RENAME "${fitted}" "${OUT}")
endif()
